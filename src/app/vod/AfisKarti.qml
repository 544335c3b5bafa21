import QtQuick
import QtQuick.Controls
import Velmora

// A 2:3 poster card: picture (or the placeholder), name strip, rating and label badges and the
// watch progress bar. Highlighted by keyboard focus or pointer; on focus it scrolls its scrolling
// ancestors to bring itself into view, centred, except when the focus is given back to it (a page
// closed: the grid stays where the user left it). Listen to `basildi`.
TemelDugme {
    id: kart
    property var afis: ({})
    property real olcek: 1
    property real ilerleme: 0
    property string etiket: ""

    readonly property string _resim: afis && afis.resim ? String(afis.resim) : ""
    readonly property string _puan: afis && afis.puan !== undefined && afis.puan !== null ? String(afis.puan) : ""

    implicitWidth: 150 * olcek
    implicitHeight: width * 1.5
    z: vurgu ? 1 : 0
    scale: vurgu ? 1.05 : 1
    Behavior on scale { NumberAnimation { duration: 140 } }

    onActiveFocusChanged: if (activeFocus && focusReason !== Qt.PopupFocusReason) Odak.gorunureGetir(kart, 120)

    Accessible.name: afis && afis.ad ? String(afis.ad) : ""

    background: Item {
        // A soft shadow while highlighted.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -(index + 1) * 2.5
                radius: 5 + (index + 1) * 2.5
                color: Tema.golge
                opacity: kart.vurgu ? 0.16 : 0
                Behavior on opacity { NumberAnimation { duration: 140 } }
            }
        }
    }

    contentItem: Rectangle {
        id: govde
        radius: 5
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: Tema.afisZeminBas }
            GradientStop { position: 1; color: Tema.afisZeminSon }
        }

        Image {
            id: resim
            anchors.fill: parent
            source: AgResim.adres(kart._resim)
            sourceSize.width: 300
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
            smooth: true
            visible: status === Image.Ready
        }
        AfisYedek {
            objectName: "afisYedek"
            anchors.fill: parent
            olcek: kart.olcek
            visible: resim.status !== Image.Ready
        }

        Rectangle {
            id: seritAlt
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: adYazi.implicitHeight + 24 * kart.olcek + adYazi.anchors.bottomMargin
            gradient: Gradient {
                GradientStop { position: 0; color: Tema.saydam }
                GradientStop { position: 1; color: Tema.seritSon }
            }
            Text {
                id: adYazi
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                          leftMargin: 6 * kart.olcek; rightMargin: 6 * kart.olcek
                          bottomMargin: (kart.ilerleme > 0 ? 9 : 6) * kart.olcek }
                text: kart.afis && kart.afis.ad ? String(kart.afis.ad) : ""
                color: Tema.metin
                font.bold: true
                font.pixelSize: 13 * kart.olcek
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }

        Rectangle {
            objectName: "puanRozeti"
            visible: kart._puan !== ""
            anchors { top: parent.top; right: parent.right; margins: 6 * kart.olcek }
            width: puanYazi.implicitWidth + 10 * kart.olcek
            height: puanYazi.implicitHeight + 4 * kart.olcek
            radius: 4 * kart.olcek
            color: Tema.rozetZemin
            Row {
                id: puanYazi
                anchors.centerIn: parent
                Text {
                    text: "\u2605 "
                    color: Tema.yildiz
                    font.bold: true
                    font.pixelSize: 10 * kart.olcek
                    textFormat: Text.PlainText
                }
                Text {
                    text: kart._puan
                    color: Tema.metin
                    font.bold: true
                    font.pixelSize: 10 * kart.olcek
                    textFormat: Text.PlainText
                }
            }
        }

        Rectangle {
            objectName: "etiketRozeti"
            visible: kart.etiket !== ""
            anchors { top: parent.top; left: parent.left; margins: 6 * kart.olcek }
            width: etiketYazi.implicitWidth + 10 * kart.olcek
            height: etiketYazi.implicitHeight + 4 * kart.olcek
            radius: 4 * kart.olcek
            color: Tema.vurgu
            Text {
                id: etiketYazi
                anchors.centerIn: parent
                text: kart.etiket
                color: Tema.metin
                font.bold: true
                font.pixelSize: 10 * kart.olcek
                textFormat: Text.PlainText
            }
        }

        Rectangle {
            objectName: "ilerlemeCubugu"
            visible: kart.ilerleme > 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 4 * kart.olcek
            color: Tema.ilerlemeZemin
            Rectangle {
                width: parent.width * Math.min(1, Math.max(0, kart.ilerleme))
                height: parent.height
                color: Tema.vurgu
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: Tema.saydam
            border.width: 2
            border.color: kart.vurgu ? Tema.cerceve : Tema.kartCerceve
        }
    }
}
