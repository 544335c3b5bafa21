import QtQuick
import QtQuick.Controls
import Velmora

// The back button: a pill with an arrow and a label. It asks the current page to close (a page
// that refuses stays) unless `sayfayiKapatir` is false; `basildi` is emitted either way. It never
// takes the keyboard focus, so its highlight follows the pointer alone.
TemelDugme {
    id: dugme
    property real olcek: 1
    property string yazi: ""
    property bool sayfayiKapatir: true

    focusPolicy: Qt.NoFocus
    leftPadding: 14 * olcek
    rightPadding: 18 * olcek
    topPadding: 8 * olcek
    bottomPadding: 8 * olcek
    ipucu: Dil.dil("Geri (Esc)") + Dil.bos

    onBasildi: if (sayfayiKapatir) Gezgin.geri()

    contentItem: Row {
        spacing: 8 * dugme.olcek
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2190"
            color: Tema.metin
            font.pixelSize: 22 * dugme.olcek
            textFormat: Text.PlainText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: dugme.yazi !== "" ? dugme.yazi : Dil.dil("Geri") + Dil.bos
            color: Tema.metin
            font.bold: true
            font.pixelSize: 15 * dugme.olcek
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: 22 * dugme.olcek
        color: dugme.vurgu ? Tema.vurgu : Tema.geriZemin
        border.width: 1.5
        border.color: dugme.vurgu ? Tema.cerceve : Tema.solukCerceve
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
}
