import QtQuick
import QtQuick.Controls
import Velmora

// The channel and category context menus of the live TV screen: a grey header line that cannot
// be chosen, then the screen's items, 38 pixels high, each with its key hint in small grey text.
// It opens where the screen says (a point of the page) and reports the chosen value, or "" when
// dismissed.
AcilirMenu {
    id: menu
    required property CanliMenu durum
    property string _secilen: ""

    width: Math.max(260, enGenis + 32)
    property real enGenis: 0

    Text {
        objectName: "menuBasligi"
        height: 30
        width: menu.availableWidth
        leftPadding: 12
        rightPadding: 12
        verticalAlignment: Text.AlignVCenter
        text: menu.durum.baslik
        color: "#9E9E9E"
        font.pixelSize: Tema.menuYaziBoyu - 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    Instantiator {
        model: menu.durum.ogeler
        delegate: MenuItem {
            id: oge
            required property var modelData
            objectName: "menu_" + modelData.deger
            height: 38
            leftPadding: 12
            rightPadding: 12
            contentItem: Item {
                implicitWidth: etiket.implicitWidth + ipucu.implicitWidth + 24
                Text {
                    id: etiket
                    anchors { left: parent.left; right: ipucu.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: oge.modelData.etiket
                    color: "white"
                    font.pixelSize: Tema.menuYaziBoyu
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    id: ipucu
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: oge.modelData.ipucu
                    color: "#9E9E9E"
                    font.pixelSize: Tema.menuYaziBoyu - 3
                    textFormat: Text.PlainText
                }
                Component.onCompleted: menu.enGenis = Math.max(menu.enGenis, implicitWidth)
            }
            background: Rectangle {
                color: oge.highlighted ? Qt.rgba(0.48, 0.42, 1, 0.45) : "transparent"
                radius: 4
            }
            onTriggered: menu._secilen = modelData.deger
        }
        onObjectAdded: (indeks, nesne) => menu.insertItem(indeks + 1, nesne)
        onObjectRemoved: (indeks, nesne) => menu.removeItem(nesne)
    }

    Connections {
        target: menu.durum
        function onAcildi() {
            menu._secilen = ""
            menu.enGenis = 0
            menu.popup(menu.durum.konum.x, menu.durum.konum.y)
        }
    }
    onClosed: durum.sec(_secilen)
}
