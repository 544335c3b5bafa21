import QtQuick
import QtQuick.Controls
import Velmora

// One row of the settings tab column: icon (SekmeSimgesi kind) and label; the shown tab has the violet gradient.
TemelDugme {
    id: satir
    property string ikon
    property string ad
    property bool secili: false
    property real olcek: 1

    odakHalkasi: true
    leftPadding: 14 * olcek
    rightPadding: 10 * olcek
    topPadding: 11 * olcek
    bottomPadding: 11 * olcek

    contentItem: Row {
        spacing: 10 * satir.olcek
        SekmeSimgesi {
            anchors.verticalCenter: parent.verticalCenter
            tur: satir.ikon
            boy: 18 * satir.olcek
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: satir.availableWidth - 28 * satir.olcek
            text: satir.ad
            color: Tema.metin
            font.pixelSize: 14.5 * satir.olcek
            font.bold: satir.secili
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: 6
        color: satir.secili ? "transparent" : Qt.rgba(1, 1, 1, satir.vurgu ? 0.1 : 0)
        gradient: satir.secili ? secimGradyan : null
        Gradient {
            id: secimGradyan
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Tema.secimBas }
            GradientStop { position: 1; color: Tema.secimSon }
        }
    }
}
