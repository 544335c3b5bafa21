import QtQuick
import QtQuick.Controls
import Velmora

// The primary action button: violet gradient, highlighted (white border, larger) while it has the
// keyboard focus or the pointer; the last of these events wins.
AbstractButton {
    id: dugme
    property string yazi
    property var basinca: null
    property bool otoOdak: false
    property real boyut: 17
    property bool vurgu: false

    text: yazi
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 1.1 * boyut
    rightPadding: 1.1 * boyut
    topPadding: 0.4 * boyut
    bottomPadding: 0.4 * boyut
    scale: vurgu ? 1.05 : 1
    Behavior on scale { NumberAnimation { duration: 120 } }

    onHoveredChanged: vurgu = hovered
    onActiveFocusChanged: vurgu = activeFocus
    onClicked: if (basinca) basinca()
    Keys.onReturnPressed: dugme.clicked()
    Keys.onEnterPressed: dugme.clicked()
    Keys.onPressed: (olay) => { olay.accepted = Odak.git(dugme, olay.key) }
    Component.onCompleted: if (otoOdak) forceActiveFocus()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        text: dugme.yazi
        color: "white"
        font.bold: true
        font.pixelSize: Math.max(1, dugme.boyut)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: 6
        border.width: 2
        border.color: dugme.vurgu ? "white" : "transparent"
        gradient: Gradient {
            GradientStop { position: 0; color: Tema.vurgu }
            GradientStop { position: 1; color: Tema.vurguKoyu }
        }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
}
