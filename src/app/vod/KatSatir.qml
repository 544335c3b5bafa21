import QtQuick
import QtQuick.Controls
import Velmora

// A category row of the content browser: name and count, the selection gradient when selected,
// a light tint while highlighted by focus or pointer. Listen to `basildi`.
TemelDugme {
    id: satir
    property string ad
    property int sayi: 0
    property bool seciliMi: false
    property bool devam: false
    property real olcek: 1

    leftPadding: 10 * olcek
    rightPadding: 10 * olcek
    topPadding: 8 * olcek
    bottomPadding: 8 * olcek

    contentItem: Row {
        spacing: 8 * satir.olcek
        Text {
            id: simge
            visible: satir.devam
            anchors.verticalCenter: parent.verticalCenter
            text: "\u21BB"
            color: Tema.metin
            font.pixelSize: 17 * satir.olcek
            textFormat: Text.PlainText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - sayiYazi.width - (simge.visible ? simge.width + parent.spacing : 0) - parent.spacing
            text: satir.ad
            color: Tema.metin
            font.bold: satir.seciliMi
            font.pixelSize: 14.5 * satir.olcek
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        Text {
            id: sayiYazi
            anchors.verticalCenter: parent.verticalCenter
            text: String(satir.sayi)
            color: satir.seciliMi ? Tema.metin : Tema.solukYazi
            font.pixelSize: 12.5 * satir.olcek
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: 5
        color: satir.seciliMi ? Tema.saydam : (satir.vurgu ? Tema.dugmeZemin : Tema.saydam)
        gradient: satir.seciliMi ? secimGradyan : null
        Gradient {
            id: secimGradyan
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Tema.secimBas }
            GradientStop { position: 1; color: Tema.secimSon }
        }
    }
}
