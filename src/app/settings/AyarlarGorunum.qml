import QtQuick
import QtQuick.Controls
import Velmora

// The settings page: the tab column on the left, the content of the tab shown on the right.
ArkaPlan {
    id: sayfa
    // The tab asked for when the page opens.
    property int sekme: 0
    readonly property real s: Math.min(1.6, Math.max(0.7, width / 1280))
    property alias ekran: ekran

    focus: true
    Keys.onPressed: (olay) => { olay.accepted = ekran._tus(olay.key) }

    AyarlarEkran {
        id: ekran
        sekme: sayfa.sekme
    }

    Item {
        anchors {
            fill: parent
            leftMargin: sayfa.width * 0.05; rightMargin: sayfa.width * 0.05
            topMargin: sayfa.height * 0.08; bottomMargin: sayfa.height * 0.10
        }

        Rectangle {
            id: sutun
            width: sayfa.width * 0.16
            height: parent.height
            radius: 10 * sayfa.s
            color: Qt.rgba(0, 0, 0, 0.72)

            Column {
                id: sekmeler
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 * sayfa.s }
                spacing: 4 * sayfa.s
                Repeater {
                    model: ekran.sekmeler
                    delegate: SekmeSatir {
                        required property var modelData
                        required property int index
                        objectName: "sekme" + index
                        width: sekmeler.width
                        ikon: modelData.ikon
                        ad: modelData.ad
                        secili: ekran.gosterilen === index
                        olcek: sayfa.s
                        onBasildi: ekran.sekmeSec(index)
                    }
                }
            }

            TemelDugme {
                id: geri
                objectName: "geriDugmesi"
                anchors { left: parent.left; bottom: parent.bottom; margins: 14 * sayfa.s }
                padding: 6 * sayfa.s
                odakHalkasi: true
                onBasildi: ekran.kapat()
                contentItem: Row {
                    spacing: 8 * sayfa.s
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2190"
                        color: Tema.metin
                        font.pixelSize: 18 * sayfa.s
                        textFormat: Text.PlainText
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: (Dil.surum, Dil.dil("Geri (Esc)"))
                        color: Tema.metin
                        font.pixelSize: 14 * sayfa.s
                        textFormat: Text.PlainText
                    }
                }
                background: Rectangle {
                    radius: 6
                    color: Qt.rgba(1, 1, 1, geri.vurgu ? 0.12 : 0)
                }
            }
        }

        Rectangle {
            id: panel
            anchors { left: sutun.right; leftMargin: 14 * sayfa.s; right: parent.right; top: parent.top; bottom: parent.bottom }
            radius: 10 * sayfa.s
            color: Qt.rgba(0, 0, 0, 0.72)

            Loader {
                id: icerik
                objectName: "sekmeIcerigi"
                anchors { fill: parent; margins: 26 * sayfa.s }
                sourceComponent: [hesapSekmesi, kategoriSekmesi, oynaticiSekmesi, ebeveynSekmesi,
                                  genelSekmesi, guncelleSekmesi][ekran.gosterilen]
            }
        }
    }

    Component { id: hesapSekmesi; HesapSekmesi { olcek: sayfa.s } }
    Component { id: kategoriSekmesi; KategoriSekmesi {} }
    Component { id: oynaticiSekmesi; OynaticiSekmesi { olcek: sayfa.s } }
    Component { id: ebeveynSekmesi; EbeveynSekmesi { olcek: sayfa.s } }
    Component { id: genelSekmesi; GenelSekmesi { olcek: sayfa.s } }
    Component { id: guncelleSekmesi; GuncelleSekmesi { olcek: sayfa.s } }

    Component.onCompleted: sayfa.forceActiveFocus()
}
