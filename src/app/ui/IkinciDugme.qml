import QtQuick
import Velmora

// The secondary button of the detail pages: translucent white, highlighted by focus or pointer.
// It never takes the focus by itself. Listen to `basildi`.
TemelDugme {
    id: dugme
    property string yazi

    text: yazi
    odakHalkasi: true
    leftPadding: 18
    rightPadding: 18
    topPadding: 7
    bottomPadding: 7

    contentItem: Text {
        text: dugme.yazi
        color: Tema.metin
        font.bold: true
        font.pixelSize: 17
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: 6
        color: dugme.vurgu ? Tema.dugmeZeminVurgu : Tema.dugmeZemin
        border.width: 2
        border.color: dugme.vurgu ? Tema.cerceve : Tema.saydam
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
}
