import QtQuick
import Velmora

// The primary action button: violet gradient, highlighted (white border, larger) while it has the
// keyboard focus or the pointer. Listen to `basildi`.
TemelDugme {
    id: dugme
    property string yazi
    property real boyut: 17

    text: yazi
    odakHalkasi: true
    leftPadding: 1.1 * boyut
    rightPadding: 1.1 * boyut
    topPadding: 0.4 * boyut
    bottomPadding: 0.4 * boyut
    scale: vurgu ? 1.05 : 1
    Behavior on scale { NumberAnimation { duration: 120 } }

    contentItem: Text {
        text: dugme.yazi
        color: Tema.metin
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
        border.color: dugme.vurgu ? Tema.cerceve : Tema.saydam
        gradient: Gradient {
            GradientStop { position: 0; color: Tema.vurgu }
            GradientStop { position: 1; color: Tema.vurguKoyu }
        }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
}
