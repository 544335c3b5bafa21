import QtQuick
import Velmora

// The splash screen's view: logo, the YENİLE / GÜNCELLE panel, the status line, and the account
// form when no account is known.
ArkaPlan {
    id: sayfa
    readonly property real k: Math.min(2.0, Math.max(0.6, width / 1280))
    property alias ekran: ekran

    Acilis { id: ekran }

    // Vertical alignment a (−1 top … 1 bottom) of an item of height h.
    function hiza(a, h) { return (height - h) * (1 + a) / 2 }

    Image {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: sayfa.hiza(-0.45, height)
        width: 360 * sayfa.k
        height: width * implicitHeight / Math.max(1, implicitWidth)
        source: Tema.logo
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }

    Rectangle {
        id: panel
        visible: !ekran.formAcik
        onVisibleChanged: if (visible) yenile.forceActiveFocus()
        anchors.horizontalCenter: parent.horizontalCenter
        y: sayfa.hiza(0.35, height)
        width: dugmeler.width + 36 * sayfa.k
        height: dugmeler.height + 28 * sayfa.k
        radius: 14 * sayfa.k
        color: Tema.perde

        Row {
            id: dugmeler
            anchors.centerIn: parent
            spacing: 16 * sayfa.k
            KirmiziDugme {
                id: yenile
                objectName: "yenileDugmesi"
                yazi: Dil.dil("YENİLE") + Dil.bos
                boyut: 20 * sayfa.k
                otoOdak: true
                onBasildi: ekran._dene()
            }
            KirmiziDugme {
                objectName: "guncelleDugmesi"
                yazi: Dil.dil("GÜNCELLE") + Dil.bos
                boyut: 20 * sayfa.k
                onBasildi: ekran._guncelle()
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: sayfa.hiza(0.82, height)
        height: durum.implicitHeight + 20 * sayfa.k
        color: Tema.durumZemin
        Text {
            id: durum
            objectName: "durumYazisi"
            anchors.centerIn: parent
            width: parent.width - 40
            text: ekran.durumYazisi
            color: Tema.metin
            font.bold: true
            font.pixelSize: 19 * sayfa.k
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    // The account form, made each time it opens (a stored account never needs it). Loaded by
    // address, so the controls module its text fields need is loaded only with the form. It opens
    // only during an attempt, and the first one starts after the page is made.
    Loader {
        id: form
        anchors.horizontalCenter: parent.horizontalCenter
        y: sayfa.hiza(0.3, height)
    }
    Connections {
        target: ekran
        function onFormAcikChanged() {
            if (ekran.formAcik)
                form.setSource("HesapFormu.qml", { sayfa: sayfa, ekran: ekran })
            else
                form.source = ""
        }
    }

    // On the next turn of the event loop: the first attempt may end at once (a catalogue asked for
    // at start is often there already), and the navigator must hold this page before it is
    // replaced.
    Component.onCompleted: Qt.callLater(ekran.ac)
}
