import QtQuick
import QtQuick.Controls
import Velmora

// A wrapping row of choice chips from [{deger, ad, secili}]: the selected chip is violet without a
// check mark, the others faint. Choosing a chip emits `secildi` with its value.
Flow {
    id: akis
    property var secenekler: []
    signal secildi(var deger)
    property real olcek: 1
    spacing: 8 * olcek
    bottomPadding: 8 * olcek

    Repeater {
        model: akis.secenekler
        delegate: TemelDugme {
            id: cip
            required property var modelData
            required property int index
            objectName: "secenek" + index
            leftPadding: 14 * akis.olcek
            rightPadding: 14 * akis.olcek
            topPadding: 7 * akis.olcek
            bottomPadding: 7 * akis.olcek
            onBasildi: akis.secildi(cip.modelData.deger)
            contentItem: Text {
                text: cip.modelData.ad
                color: Tema.metin
                font.pixelSize: 14 * akis.olcek
                font.bold: cip.modelData.secili
                textFormat: Text.PlainText
            }
            background: Rectangle {
                radius: height / 2
                color: cip.modelData.secili ? "#5B46D8" : Qt.rgba(1, 1, 1, cip.vurgu ? 0.18 : 0.08)
                border.width: cip.activeFocus ? 2 : 0
                border.color: Tema.metin
            }
        }
    }
}
