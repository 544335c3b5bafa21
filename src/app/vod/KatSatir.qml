import QtQuick
import QtQuick.Controls
import Velmora

// A category row of the content browser: name and count, the selection gradient when selected,
// a light tint while highlighted by focus or pointer (the last event wins).
AbstractButton {
    id: satir
    property string ad
    property int sayi: 0
    property bool seciliMi: false
    property bool devam: false
    property real olcek: 1
    property var basinca: null
    property bool vurgu: false

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 10 * olcek
    rightPadding: 10 * olcek
    topPadding: 8 * olcek
    bottomPadding: 8 * olcek

    onHoveredChanged: vurgu = hovered
    onActiveFocusChanged: vurgu = activeFocus
    onClicked: if (basinca) basinca()
    Keys.onReturnPressed: satir.clicked()
    Keys.onEnterPressed: satir.clicked()
    Keys.onPressed: (olay) => { olay.accepted = Odak.git(satir, olay.key) }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Row {
        spacing: 8 * satir.olcek
        Text {
            id: simge
            visible: satir.devam
            anchors.verticalCenter: parent.verticalCenter
            text: "\u21BB"
            color: "white"
            font.pixelSize: 17 * satir.olcek
            textFormat: Text.PlainText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - sayiYazi.width - (simge.visible ? simge.width + parent.spacing : 0) - parent.spacing
            text: satir.ad
            color: "white"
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
            color: satir.seciliMi ? "white" : "#9E9E9E"
            font.pixelSize: 12.5 * satir.olcek
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: 5
        color: satir.seciliMi ? "transparent" : Qt.rgba(1, 1, 1, satir.vurgu ? 0.2 : 0)
        gradient: satir.seciliMi ? secimGradyan : null
        Gradient {
            id: secimGradyan
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Tema.secimBas }
            GradientStop { position: 1; color: Tema.secimSon }
        }
    }
}
