import QtQuick
import QtQuick.Controls
import Velmora

// The back button: a pill with an arrow and a label. Without a callback it asks the current page
// to close (a page that refuses stays). It never takes the keyboard focus.
AbstractButton {
    id: dugme
    property var basinca: null
    property real olcek: 1
    property string yazi: ""
    readonly property bool vurgu: hovered

    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    leftPadding: 14 * olcek
    rightPadding: 18 * olcek
    topPadding: 8 * olcek
    bottomPadding: 8 * olcek

    onClicked: basinca ? basinca() : Gezgin.geri()

    ToolTip.visible: hovered
    ToolTip.delay: Tema.ipucuGecikme
    ToolTip.text: (Dil.surum, Dil.dil("Geri (Esc)"))
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Row {
        spacing: 8 * dugme.olcek
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2190"
            color: "white"
            font.pixelSize: 22 * dugme.olcek
            textFormat: Text.PlainText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: dugme.yazi !== "" ? dugme.yazi : (Dil.surum, Dil.dil("Geri"))
            color: "white"
            font.bold: true
            font.pixelSize: 15 * dugme.olcek
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: 22 * dugme.olcek
        color: dugme.vurgu ? Tema.vurgu : Qt.rgba(0, 0, 0, 0.7)
        border.width: 1.5
        border.color: dugme.vurgu ? "white" : Qt.rgba(1, 1, 1, 0.2)
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
}
