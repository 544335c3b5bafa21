import QtQuick
import Velmora

// Subtitles of a player, drawn over its video view: white text on a translucent black band,
// centred, 40 units from the sides, above the bottom bar while it is shown.
Item {
    id: kok
    required property Oynatici oynatici
    property bool cubukGorunur: true
    property real s: 1

    anchors.fill: parent

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: kok.cubukGorunur ? 130 * kok.s : 36 * kok.s
        width: metin.width + 24 * kok.s
        height: metin.height + 8 * kok.s
        color: Qt.rgba(0, 0, 0, 0.6)
        radius: 4 * kok.s
        visible: metin.text.length > 0 && kok.oynatici && kok.oynatici.altyaziIzi !== "no"

        Text {
            id: metin
            anchors.centerIn: parent
            width: Math.min(implicitWidth, kok.width - 80 - 24 * kok.s)
            text: kok.oynatici ? kok.oynatici.altyaziMetni : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 34 * kok.s
            lineHeight: 1.3
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
