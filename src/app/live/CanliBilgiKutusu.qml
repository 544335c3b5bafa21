import QtQuick
import Velmora

// The information box of the playing channel: logo, name, pause and mute marks, the picture
// readout, and the programme line.
Rectangle {
    id: kutu
    required property CanliEkran ekran
    required property real s
    readonly property var kanal: ekran.oynatma.oynayan

    radius: 8 * s
    color: Qt.rgba(0, 0, 0, 0.72)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)
    height: sutun.implicitHeight + 20 * s

    Column {
        id: sutun
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: 12 * kutu.s; rightMargin: 12 * kutu.s }
        spacing: 6 * kutu.s

        Row {
            id: ustSatir
            width: parent.width
            spacing: 10 * kutu.s
            KanalLogo {
                id: logo
                anchors.verticalCenter: parent.verticalCenter
                adres: kutu.kanal ? kutu.kanal.logo : ""
                kenar: 40 * kutu.s
            }
            Text {
                id: ad
                objectName: "bilgiKanalAdi"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, ustSatir.width - logo.width - isaretler.width - 2 * ustSatir.spacing)
                text: kutu.kanal ? kutu.kanal.ad : ""
                color: "white"
                font.bold: true
                font.pixelSize: 17 * kutu.s
                elide: Text.ElideRight
                maximumLineCount: 1
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.8)
                textFormat: Text.PlainText
            }
            Row {
                id: isaretler
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * kutu.s
                Text {
                    visible: kutu.ekran.oynatma.duraklatildi
                    text: "\u275A\u275A"
                    color: "white"
                    font.pixelSize: 14 * kutu.s
                    textFormat: Text.PlainText
                }
                Text {
                    visible: kutu.ekran.oynatma.oynatici !== null && kutu.ekran.oynatma.oynatici.ses <= 0
                    text: "\u2715\u266A"
                    color: "#FF8A80"
                    font.pixelSize: 14 * kutu.s
                    textFormat: Text.PlainText
                }
                Rectangle {
                    visible: kutu.ekran.oynatma.goruntuBilgisi !== ""
                    width: okuma.implicitWidth + 10 * kutu.s
                    height: okuma.implicitHeight + 4 * kutu.s
                    radius: 4
                    color: Qt.rgba(1, 1, 1, 0.16)
                    Text {
                        id: okuma
                        objectName: "goruntuBilgisi"
                        anchors.centerIn: parent
                        text: kutu.ekran.oynatma.goruntuBilgisi
                        color: "#EEEEEE"
                        font.pixelSize: 11 * kutu.s
                        textFormat: Text.PlainText
                    }
                }
            }
        }
        BilgiProgramSatiri {
            width: parent.width
            rehber: kutu.ekran.rehber
            s: kutu.s
        }
    }
}
