import QtQuick
import Velmora

// A bold label above a row of choices.
Text {
    property real olcek: 1
    color: Tema.metin
    font.bold: true
    font.pixelSize: 15 * olcek
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    bottomPadding: 6 * olcek
}
