import QtQuick
import QtQuick.Controls
import Velmora

// A wrapping row of choice chips from [{deger, ad}]: the chip whose value is `secili` is violet
// without a check mark, the others faint. Choosing a chip emits `secildi` with its value. The
// chips are made again only when `secenekler` changes (the language); a choice changes `secili`
// alone, so the chip with the focus stays.
Flow {
    id: akis
    property var secenekler: []
    property var secili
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
            readonly property bool secili: modelData.deger === akis.secili
            objectName: "secenek" + index
            odakHalkasi: true
            odakYaricap: height / 2
            leftPadding: 14 * akis.olcek
            rightPadding: 14 * akis.olcek
            topPadding: 7 * akis.olcek
            bottomPadding: 7 * akis.olcek
            onBasildi: akis.secildi(cip.modelData.deger)
            contentItem: Text {
                text: cip.modelData.ad
                color: Tema.metin
                font.pixelSize: 14 * akis.olcek
                font.bold: cip.secili
                textFormat: Text.PlainText
            }
            background: Rectangle {
                radius: height / 2
                color: cip.secili ? "#5B46D8" : Qt.rgba(1, 1, 1, cip.vurgu ? 0.18 : 0.08)
            }
        }
    }
}
