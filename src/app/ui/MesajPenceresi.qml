import QtQuick
import QtQuick.Controls
import Velmora

// A panel message over whatever page is shown. Escape and clicks outside do not close it; only
// "OKUDUM" does, as an acknowledgement. The mouse back button closes it unacknowledged, as it
// would close a page.
FocusScope {
    id: kok
    objectName: "mesajPenceresi"
    required property string baslik
    required property string metin
    required property DiyalogKapisi kapi
    readonly property real s: Math.min(1.6, Math.max(0.8, width / 1280))

    anchors.fill: parent
    z: 1000
    focus: true

    // Where the keyboard focus was before; it goes back there when the dialog closes.
    property Item _onceki: null
    property bool _kapandi: false

    Component.onCompleted: {
        _onceki = Odak.odaktaki(kok.parent)
        okudum.forceActiveFocus()
    }

    Connections {
        target: kok.kapi
        function onKapandi() {
            kok._kapandi = true
            Odak.geriVer(kok._onceki)
        }
    }

    // The keyboard stays with the dialog while it is open, whatever a page below asks for.
    Connections {
        target: kok.Window.window
        function onActiveFocusItemChanged() {
            if (kok._kapandi)
                return
            const oge = kok.Window.activeFocusItem
            let ic = false
            for (let o = oge; o; o = o.parent)
                if (o === kok) { ic = true; break }
            if (!ic)
                okudum.forceActiveFocus()
        }
    }

    Keys.onPressed: (olay) => { olay.accepted = true }

    Rectangle {
        anchors.fill: parent
        color: "#A6000000"
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: (olay) => { if (olay.button === Qt.BackButton) kok.kapi.kapat(false) }
        onWheel: (olay) => { olay.accepted = true }
    }

    Text {
        id: olcu
        visible: false
        text: kok.metin
        textFormat: Text.PlainText
        font.pixelSize: 16 * kok.s
    }

    Rectangle {
        id: kutu
        anchors.centerIn: parent
        width: icerik.width + 48 * kok.s
        height: icerik.height + 40 * kok.s
        radius: 14
        color: "#1A1733"
        border.width: 1
        border.color: Tema.vurgu

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onPressed: kok.kapi.kapat(false)
        }

        Column {
            id: icerik
            anchors.centerIn: parent
            spacing: 16 * kok.s
            width: Math.min(560 * kok.s, Math.max(320 * kok.s, olcu.implicitWidth + 12))

            Row {
                spacing: 10 * kok.s
                width: parent.width
                Text {
                    id: simge
                    text: "\u2709"
                    color: Tema.vurgu
                    font.pixelSize: 22 * kok.s
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "mesajBasligi"
                    width: parent.width - simge.width - parent.spacing
                    text: kok.baslik
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 20 * kok.s
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Flickable {
                id: kaydirma
                width: parent.width
                height: Math.min(360 * kok.s, govde.implicitHeight)
                contentWidth: width
                contentHeight: govde.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: kaydirma.contentHeight > kaydirma.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

                TextEdit {
                    id: govde
                    objectName: "mesajMetni"
                    width: kaydirma.width
                    text: kok.metin
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    activeFocusOnPress: false
                    wrapMode: TextEdit.Wrap
                    color: "#E6E4F0"
                    selectionColor: Tema.vurgu
                    font.pixelSize: 16 * kok.s
                }
            }

            KirmiziDugme {
                id: okudum
                objectName: "okudum"
                anchors.horizontalCenter: parent.horizontalCenter
                yazi: Dil.dil("OKUDUM") + Dil.bos
                boyut: 15 * kok.s
                onBasildi: kok.kapi.kapat(true)
            }
        }
    }
}
