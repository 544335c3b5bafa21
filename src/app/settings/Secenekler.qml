import QtQuick
import QtQuick.Controls
import Velmora

// A wrapping row of choice chips from [{deger, ad, secili}]: the selected chip is violet without a
// check mark, the others faint. Choosing a chip calls `secince` with its value.
Flow {
    id: akis
    property var secenekler: []
    property var secince: null
    property real olcek: 1
    spacing: 8 * olcek
    bottomPadding: 8 * olcek

    Repeater {
        model: akis.secenekler
        delegate: AbstractButton {
            id: cip
            required property var modelData
            required property int index
            objectName: "secenek" + index
            property bool vurgu: false
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            leftPadding: 14 * akis.olcek
            rightPadding: 14 * akis.olcek
            topPadding: 7 * akis.olcek
            bottomPadding: 7 * akis.olcek
            onHoveredChanged: vurgu = hovered
            onActiveFocusChanged: vurgu = activeFocus
            onClicked: if (akis.secince) akis.secince(cip.modelData.deger)
            Keys.onReturnPressed: cip.clicked()
            Keys.onEnterPressed: cip.clicked()
            Keys.onPressed: (olay) => { olay.accepted = Odak.git(cip, olay.key) }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            contentItem: Text {
                text: cip.modelData.ad
                color: "white"
                font.pixelSize: 14 * akis.olcek
                font.bold: cip.modelData.secili
                textFormat: Text.PlainText
            }
            background: Rectangle {
                radius: height / 2
                color: cip.modelData.secili ? "#5B46D8" : Qt.rgba(1, 1, 1, cip.vurgu ? 0.18 : 0.08)
                border.width: cip.activeFocus ? 2 : 0
                border.color: "white"
            }
        }
    }
}
