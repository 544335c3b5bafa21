import QtQuick
import Velmora

// A poster tile of the home screen's strips: the poster or the home placeholder, the title over a
// dark gradient, the rating badge (none for an empty rating or "0"), and a white border and a zoom
// to 1.05 over 150 ms while the pointer is over it. It never takes the keyboard focus, so the
// arrow keys keep moving the home menu. Sizes follow the home scale `k`. Listen to `basildi`.
TemelDugme {
    id: karo
    property var afis: ({})
    property real k: 1

    readonly property string _puan: afis && afis.puan !== undefined && afis.puan !== null ? String(afis.puan) : ""

    focusPolicy: Qt.NoFocus
    Accessible.name: afis && afis.ad ? String(afis.ad) : ""

    contentItem: Item {
        Item {
            anchors.fill: parent
            anchors.margins: 6 * karo.k
            scale: karo.vurgu ? 1.05 : 1
            Behavior on scale { NumberAnimation { duration: 150 } }
            Rectangle {
                anchors.fill: parent
                radius: 6
                clip: true
                color: Tema.anaKaroZemin
                Image {
                    id: resim
                    anchors.fill: parent
                    source: AgResim.adres(karo.afis && karo.afis.resim ? String(karo.afis.resim) : "")
                    sourceSize.width: 300
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                    visible: status === Image.Ready
                }
                AfisYedek {
                    objectName: "afisYedek"
                    anchors.fill: parent
                    visible: resim.status !== Image.Ready
                    olcek: karo.k
                    kare: 46 * karo.k
                    oynat: 38 * karo.k
                    ustBosluk: 18 * karo.k
                    logoKenar: 10 * karo.k
                    altBosluk: 30 * karo.k
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: ad.implicitHeight + 26 * karo.k
                    gradient: Gradient {
                        GradientStop { position: 0; color: Tema.saydam }
                        GradientStop { position: 1; color: Tema.anaSeritSon }
                    }
                    Text {
                        id: ad
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 * karo.k }
                        text: karo.afis && karo.afis.ad ? String(karo.afis.ad) : ""
                        color: Tema.metin
                        font.bold: true
                        font.pixelSize: 13 * karo.k
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
                Rectangle {
                    objectName: "puanRozeti"
                    visible: karo._puan !== "" && karo._puan !== "0"
                    anchors { top: parent.top; right: parent.right; margins: 5 * karo.k }
                    width: puanSatir.implicitWidth + 8 * karo.k
                    height: puanSatir.implicitHeight + 4 * karo.k
                    radius: 4
                    color: Tema.rozetZemin
                    Row {
                        id: puanSatir
                        anchors.centerIn: parent
                        Text { text: "\u2605 "; color: Tema.yildiz; font.bold: true; font.pixelSize: 9.5 * karo.k; textFormat: Text.PlainText }
                        Text { text: karo._puan; color: Tema.metin; font.bold: true; font.pixelSize: 9.5 * karo.k; textFormat: Text.PlainText }
                    }
                }
            }
            Rectangle {
                objectName: "cerceve"
                anchors.fill: parent
                radius: 6
                color: Tema.saydam
                border.width: 2
                border.color: karo.vurgu ? Tema.cerceve : Tema.saydam
            }
        }
    }
}
