import QtQuick
import QtQuick.Templates as T
import Velmora

// The root view: the theme, the one navigator (its first page is the splash), the title bar above
// the page unless in full screen, the notice host, the mouse back button and the resize edges.
// Built on the controls' templates, not the styled controls: the start-up waits for what the root
// view and home import, and the styled module is loaded later by the pages that use it. The root
// still carries the font and palette every page's controls inherit.
T.Control {
    id: kok
    padding: 0
    focus: true
    font.family: Tema.yazi
    palette.window: Tema.yuzey
    palette.windowText: Tema.yuzeyUstu
    palette.base: Tema.yuzey
    palette.text: Tema.yuzeyUstu
    palette.button: Tema.menuZemin
    palette.buttonText: Tema.metin
    palette.highlight: Tema.vurgu
    palette.highlightedText: Tema.birincilUstu
    palette.toolTipBase: Tema.menuZemin
    palette.toolTipText: Tema.metin

    // No background: the window is cleared to the page colour (Tema.sayfa) before every frame.

    // Keys no page took: F11 switches full screen.
    Keys.onPressed: (olay) => {
        if (olay.key === Qt.Key_F11) {
            Pencere.degistir()
            olay.accepted = true
        }
    }

    contentItem: Item {
        // The page wrapper: title bar and page in a column; the page alone in full screen.
        Loader {
            id: baslik
            active: !Pencere.tam
            visible: active
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: active ? 32 : 0
            sourceComponent: BaslikCubugu {}
        }

        T.StackView {
            id: gezgin
            objectName: "gezgin"
            anchors { left: parent.left; right: parent.right; top: baslik.bottom; bottom: parent.bottom }
            focus: true
            initialItem: AcilisGorunum {}

            replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
            replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 } }
            // A page pushed slides in from the right over 400 ms; popped, it slides back out.
            pushEnter: Transition { XAnimator { from: gezgin.width; to: 0; duration: 400; easing.type: Easing.OutCubic } }
            pushExit: Transition { XAnimator { from: 0; to: -gezgin.width; duration: 400; easing.type: Easing.OutCubic } }
            popEnter: Transition { XAnimator { from: -gezgin.width; to: 0; duration: 400; easing.type: Easing.OutCubic } }
            popExit: Transition { XAnimator { from: 0; to: gezgin.width; duration: 400; easing.type: Easing.OutCubic } }

            onCurrentItemChanged: if (currentItem) currentItem.forceActiveFocus()
        }

        // The mouse back button closes the top page politely; other buttons pass through.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onPressed: (olay) => { olay.accepted = true; Gezgin.geri() }
        }

        // The password prompt, over whatever page asks for it: made the first time one is asked
        // for, then kept. Loaded by address, so its controls are loaded only then.
        Loader {
            id: sifreSor
            active: false
            source: "../ui/SifreSorKutusu.qml"
        }
        Connections {
            target: SifreKutusu
            enabled: !sifreSor.active
            function onSoruChanged() { if (SifreKutusu.soru) sifreSor.active = true }
        }

        // The notice: one at a time, at the bottom of the window.
        Rectangle {
            id: bildirim
            objectName: "bildirim"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Bildirim.gorunur ? 40 : 20
            width: 420
            height: bildirimYazi.implicitHeight + 24
            radius: 20
            color: Tema.bildirimZemin
            opacity: Bildirim.gorunur ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
            Behavior on anchors.bottomMargin { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Text {
                id: bildirimYazi
                anchors.centerIn: parent
                width: parent.width - 32
                text: Bildirim.metin
                color: Tema.metin
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        // Resize from the edges of the frameless window: made once the first frame is drawn, not
        // while the start-up waits for the window.
        Loader {
            anchors.fill: parent
            active: Pencere.cizildi
            sourceComponent: Repeater {
                model: [
                    { k: Qt.LeftEdge, x: 0, y: 1, w: 0, h: 1, c: Qt.SizeHorCursor },
                    { k: Qt.RightEdge, x: 1, y: 1, w: 0, h: 1, c: Qt.SizeHorCursor },
                    { k: Qt.TopEdge, x: 1, y: 0, w: 1, h: 0, c: Qt.SizeVerCursor },
                    { k: Qt.BottomEdge, x: 1, y: 1, w: 1, h: 0, c: Qt.SizeVerCursor },
                    { k: Qt.TopEdge | Qt.LeftEdge, x: 0, y: 0, w: 0, h: 0, c: Qt.SizeFDiagCursor },
                    { k: Qt.BottomEdge | Qt.RightEdge, x: 1, y: 1, w: 0, h: 0, c: Qt.SizeFDiagCursor },
                    { k: Qt.TopEdge | Qt.RightEdge, x: 1, y: 0, w: 0, h: 0, c: Qt.SizeBDiagCursor },
                    { k: Qt.BottomEdge | Qt.LeftEdge, x: 0, y: 1, w: 0, h: 0, c: Qt.SizeBDiagCursor }
                ]
                delegate: MouseArea {
                    required property var modelData
                    readonly property int kalinlik: 5
                    enabled: !Pencere.tam && !Pencere.buyuk
                    width: modelData.w ? parent.width - 2 * kalinlik : kalinlik
                    height: modelData.h ? parent.height - 2 * kalinlik : kalinlik
                    x: modelData.x ? (modelData.w ? kalinlik : parent.width - kalinlik) : 0
                    y: modelData.y ? (modelData.h ? kalinlik : parent.height - kalinlik) : 0
                    cursorShape: modelData.c
                    onPressed: Pencere.kenardanBoyutla(modelData.k)
                }
            }
        }
    }

    // The navigator decides; the stack only shows what it hands over.
    Connections {
        target: Gezgin
        function onEkle(bilesen, ozellikler) { gezgin.push(bilesen, ozellikler) }
        function onYerineKoy(bilesen, ozellikler, aninda) {
            gezgin.replace(null, bilesen, ozellikler, aninda ? T.StackView.Immediate : T.StackView.Transition)
        }
        function onCikar() { gezgin.pop() }
        function onYenidenKur(sayfalar) {
            gezgin.clear(T.StackView.Immediate)
            for (const s of sayfalar)
                gezgin.push(s.bilesen, s.ozellikler, T.StackView.Immediate)
        }
    }

    Component.onCompleted: {
        Gezgin.bagla(gezgin)
        Bildirim.evSahibi = true
    }
    Component.onDestruction: {
        Gezgin.bagla(null)
        Bildirim.evSahibi = false
    }
}
