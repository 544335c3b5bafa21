import QtQuick
import Velmora

// An explanatory paragraph of the settings tabs: grey, with space below.
Item {
    id: aciklama
    property alias text: yazi.text
    property real olcek: 1
    implicitWidth: yazi.implicitWidth
    implicitHeight: yazi.implicitHeight + 8 * olcek
    Text {
        id: yazi
        width: parent.width
        color: "#BDBDBD"
        font.pixelSize: 13 * aciklama.olcek
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
