import QtQuick
import QtQuick.Controls
import Velmora

// The update window over whatever page is shown: the update view and "Kapat". A click outside the
// window, Escape or the mouse back button closes it too. A download running when it closes
// finishes, but its installer is not started.
FocusScope {
    id: kok
    objectName: "guncellemePenceresi"
    required property DiyalogKapisi kapi

    anchors.fill: parent
    z: 1000
    focus: true

    // Where the keyboard focus was before; it goes back there when the window closes.
    property Item _onceki: null
    property bool _kapandi: false

    Component.onCompleted: {
        _onceki = Odak.odaktaki(kok.parent)
        gorunum.forceActiveFocus()
    }

    Connections {
        target: kok.kapi
        function onKapandi() {
            kok._kapandi = true
            Odak.geriVer(kok._onceki)
        }
    }

    // The keyboard stays with the window while it is open, whatever a page below asks for.
    Connections {
        target: kok.Window.window
        function onActiveFocusItemChanged() {
            if (kok._kapandi)
                return
            let ic = false
            for (let o = kok.Window.activeFocusItem; o; o = o.parent)
                if (o === kok) { ic = true; break }
            if (!ic)
                gorunum.forceActiveFocus()
        }
    }

    Keys.onPressed: (olay) => {
        if (olay.key === Qt.Key_Escape)
            kok.kapi.kapat(false)
        olay.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: Tema.perde
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: kok.kapi.kapat(false)
        onWheel: (olay) => { olay.accepted = true }
    }

    Rectangle {
        id: kutu
        objectName: "guncellemeKutusu"
        anchors.centerIn: parent
        width: 560
        height: icerik.implicitHeight + 2 * 26
        radius: 12
        color: Tema.guncellemeZemin

        // Clicks inside do not close the window; the back button does.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: (olay) => { if (olay.button === Qt.BackButton) kok.kapi.kapat(false) }
        }

        Column {
            id: icerik
            x: 26
            y: 26
            width: kutu.width - 2 * 26
            spacing: 18

            GuncellePaneliGorunum {
                id: gorunum
                width: parent.width
                s: 1.0
            }

            IkinciDugme {
                objectName: "kapatDugmesi"
                anchors.right: parent.right
                yazi: Dil.dil("Kapat") + Dil.bos
                onBasildi: kok.kapi.kapat(true)
            }
        }
    }
}
