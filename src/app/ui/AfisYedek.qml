import QtQuick
import Velmora

// The placeholder drawn where a poster is missing: a violet square with a play symbol above the
// application logo, centred vertically. Sizes follow the available width unless set.
Item {
    id: yedek
    property real olcek: 1
    property real kare: width * 0.36
    property real oynat: width * 0.3
    property real ustBosluk: width * 0.12
    property real logoKenar: width * 0.1
    property real altBosluk: width * 0.2

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: yedek.kare
            height: yedek.kare
            radius: 9 * yedek.olcek
            color: Tema.vurgu
            Text {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: yedek.oynat * 0.08
                text: "\u25B6"
                color: Tema.metin
                font.pixelSize: Math.max(1, yedek.oynat)
                textFormat: Text.PlainText
            }
        }
        Item { width: 1; height: yedek.ustBosluk }
        Image {
            x: yedek.logoKenar
            width: Math.max(1, parent.width - 2 * yedek.logoKenar)
            height: width * implicitHeight / Math.max(1, implicitWidth)
            source: Tema.logo
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
        Item { width: 1; height: yedek.altBosluk }
    }
}
