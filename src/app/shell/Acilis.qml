import QtQuick

// The splash screen.
Item {
    Text {
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 42
        textFormat: Text.PlainText
        text: "Velmora Player"
    }
}
