import QtQuick
import Velmora

// The legend of function keys at the bottom right of the list view. Tapping an item runs what its
// key does and gives the keys back to the screen.
Rectangle {
    id: lejant
    required property CanliEkran ekran
    required property real s
    signal odakla()

    color: Qt.rgba(0, 0, 0, 0.6)
    radius: 6 * s
    width: satir.implicitWidth + 20 * s
    height: satir.implicitHeight + 12 * s

    component Oge: Item {
        id: oge
        property color renk
        property string etiket
        property string tus
        property bool cerceve: false
        signal secildi()
        implicitWidth: icerik.implicitWidth
        implicitHeight: icerik.implicitHeight
        Row {
            id: icerik
            spacing: 6 * lejant.s
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12 * lejant.s
                height: 12 * lejant.s
                radius: 2
                color: oge.renk
                border.width: oge.cerceve ? 1 : 0
                border.color: "black"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: oge.etiket
                color: "white"
                font.bold: true
                font.pixelSize: 12.5 * lejant.s
                textFormat: Text.PlainText
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: kapak.implicitWidth + 8 * lejant.s
                height: kapak.implicitHeight + 4 * lejant.s
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.15)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.35)
                Text {
                    id: kapak
                    anchors.centerIn: parent
                    text: oge.tus
                    color: "#DDDDDD"
                    font.pixelSize: 10.5 * lejant.s
                    textFormat: Text.PlainText
                }
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: { oge.secildi(); lejant.odakla() } }
    }

    Row {
        id: satir
        anchors.centerIn: parent
        spacing: 16 * lejant.s
        Oge {
            renk: "white"; cerceve: true; tus: "F1"
            etiket: Dil.dil("Favori liste") + Dil.bos
            onSecildi: lejant.ekran._sahteTus()
        }
        Oge {
            renk: "#2F6FE4"; tus: "F2"
            etiket: Dil.dil("Yayın akışı") + Dil.bos
            onSecildi: lejant.ekran._akisAc()
        }
        Oge {
            renk: "#2E9D3A"; tus: "F3"
            etiket: Dil.dil("Favori") + Dil.bos
            onSecildi: lejant.ekran._favori()
        }
        Oge {
            renk: "#7B6CFF"; tus: "F4"
            etiket: Dil.dil("Dil") + Dil.bos
            onSecildi: lejant.ekran._sesDili()
        }
        Oge {
            renk: "#F5A623"; tus: "Ctrl+F"
            etiket: Dil.dil("Ara") + Dil.bos
            onSecildi: lejant.ekran._ara()
        }
    }
}
