import QtQuick
import QtQuick.Controls
import Velmora

// One row of the settings tab column: icon (SekmeSimgesi kind) and label; the shown tab has the violet gradient.
AbstractButton {
    id: satir
    property string ikon
    property string ad
    property bool secili: false
    property real olcek: 1
    property bool vurgu: false

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 14 * olcek
    rightPadding: 10 * olcek
    topPadding: 11 * olcek
    bottomPadding: 11 * olcek
    onHoveredChanged: vurgu = hovered
    onActiveFocusChanged: vurgu = activeFocus
    Keys.onReturnPressed: satir.clicked()
    Keys.onEnterPressed: satir.clicked()
    Keys.onPressed: (olay) => { olay.accepted = Odak.git(satir, olay.key) }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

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
            color: "white"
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
        border.width: satir.activeFocus ? 2 : 0
        border.color: "white"
        Gradient {
            id: secimGradyan
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#3A2E8C" }
            GradientStop { position: 1; color: "#5B46D8" }
        }
    }
}
