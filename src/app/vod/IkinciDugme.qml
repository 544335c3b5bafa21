import QtQuick
import QtQuick.Controls
import Velmora

// The secondary button of the detail pages: translucent white, highlighted by focus or pointer
// (the last event wins). It never takes the focus by itself.
AbstractButton {
    id: dugme
    property string yazi
    property var basinca: null
    property bool vurgu: false

    text: yazi
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 18
    rightPadding: 18
    topPadding: 7
    bottomPadding: 7

    onHoveredChanged: vurgu = hovered
    onActiveFocusChanged: vurgu = activeFocus
    onClicked: if (basinca) basinca()
    Keys.onReturnPressed: dugme.clicked()
    Keys.onEnterPressed: dugme.clicked()
    Keys.onPressed: (olay) => { olay.accepted = Odak.git(dugme, olay.key) }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        text: dugme.yazi
        color: "white"
        font.bold: true
        font.pixelSize: 17
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: 6
        color: Qt.rgba(1, 1, 1, dugme.vurgu ? 0.33 : 0.2)
        border.width: 2
        border.color: dugme.vurgu ? "white" : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
}
