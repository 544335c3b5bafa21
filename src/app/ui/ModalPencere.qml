import QtQuick
import Velmora

// A modal window over whatever page is shown: a scrim over the page, a framed box in the middle
// holding the window's own content, the keyboard kept inside while it is open and given back to
// where it was when it closes. The mouse back button closes it unacknowledged, as it would close
// a page; Escape and clicks outside the box close it only where the window says so.
FocusScope {
    id: kok
    required property DiyalogKapisi kapi
    // What takes the keyboard when the window opens, and again whenever it would leave the window.
    property Item odakOgesi: null
    property bool escapeKapatir: false
    property bool disariTiklamaKapatir: false
    property color perdeRengi: Tema.perde
    // The frame around the content; its size is the content's and this padding on each side.
    readonly property alias kutu: kutu
    property real yatayBosluk: 0
    property real dikeyBosluk: 0
    // The window's content, laid out from the box's padded corner.
    default property alias icerik: yuva.data

    anchors.fill: parent
    z: 1000
    focus: true

    // Where the keyboard focus was before; it goes back there when the window closes.
    property Item _onceki: null
    property bool _kapandi: false

    Component.onCompleted: {
        _onceki = Odak.odaktaki(kok.parent)
        if (kok.odakOgesi)
            kok.odakOgesi.forceActiveFocus()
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
            if (kok._kapandi || !kok.odakOgesi)
                return
            let ic = false
            for (let o = kok.Window.activeFocusItem; o; o = o.parent)
                if (o === kok) { ic = true; break }
            if (!ic)
                kok.odakOgesi.forceActiveFocus()
        }
    }

    Keys.onPressed: (olay) => {
        if (kok.escapeKapatir && olay.key === Qt.Key_Escape)
            kok.kapi.kapat(false)
        olay.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: kok.perdeRengi
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: (olay) => {
            if (olay.button === Qt.BackButton || kok.disariTiklamaKapatir)
                kok.kapi.kapat(false)
        }
        onWheel: (olay) => { olay.accepted = true }
    }

    Rectangle {
        id: kutu
        anchors.centerIn: parent
        width: yuva.width + 2 * kok.yatayBosluk
        height: yuva.height + 2 * kok.dikeyBosluk

        // Clicks inside do not close the window; the back button does.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: (olay) => { if (olay.button === Qt.BackButton) kok.kapi.kapat(false) }
        }

        Item {
            id: yuva
            x: kok.yatayBosluk
            y: kok.dikeyBosluk
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
