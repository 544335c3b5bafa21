import QtQuick
import QtQuick.Controls
import Velmora

// A switch row: bold title, grey description, the switch on the right. It shows `deger` and does
// not flip by itself: a click (or Enter / Space) emits `degisti` with the new value.
TemelDugme {
    id: satir
    property string baslik
    property string aciklama
    property bool deger: false
    property real olcek: 1
    // The new value asked for; the owner decides and `deger` follows what it then holds.
    signal degisti(bool yeni)

    odakHalkasi: true
    padding: 8 * olcek
    onBasildi: degisti(!deger)

    contentItem: Item {
        implicitHeight: Math.max(yazilar.implicitHeight, dugme.height)
        Column {
            id: yazilar
            anchors { left: parent.left; right: dugme.left; rightMargin: 16 * satir.olcek; verticalCenter: parent.verticalCenter }
            spacing: 3 * satir.olcek
            Text {
                width: parent.width
                text: satir.baslik
                color: Tema.metin
                font.bold: true
                font.pixelSize: 15 * satir.olcek
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: satir.aciklama
                color: "#BDBDBD"
                font.pixelSize: 12.5 * satir.olcek
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        Rectangle {
            id: dugme
            objectName: "anahtarDugmesi"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 46 * satir.olcek
            height: 26 * satir.olcek
            radius: height / 2
            color: satir.deger ? Tema.vurguKoyu : "#555555"
            Behavior on color { ColorAnimation { duration: 120 } }
            Rectangle {
                width: parent.height - 6 * satir.olcek
                height: width
                radius: width / 2
                y: 3 * satir.olcek
                x: satir.deger ? parent.width - width - 3 * satir.olcek : 3 * satir.olcek
                color: Tema.metin
                Behavior on x { NumberAnimation { duration: 120 } }
            }
        }
    }
    background: Rectangle {
        radius: 6
        color: Qt.rgba(1, 1, 1, satir.vurgu ? 0.08 : 0)
    }
}
