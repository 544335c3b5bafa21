import QtQuick
import Velmora

// A section heading of the settings tabs: bold cyan, with space below.
Item {
    id: baslik
    property alias text: yazi.text
    property real olcek: 1
    implicitWidth: yazi.implicitWidth
    implicitHeight: yazi.implicitHeight + 10 * olcek
    Text {
        id: yazi
        width: parent.width
        color: "#2FD0FF"
        font.bold: true
        font.pixelSize: 19 * baslik.olcek
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
