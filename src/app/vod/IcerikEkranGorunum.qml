import QtQuick
import QtQuick.Controls
import Velmora

// The film and series browser: top bar with search, category column and poster grid.
ArkaPlan {
    id: sayfa
    objectName: "icerikEkrani"
    // "film" or "dizi", as the home screen opens it.
    property string tur: "film"
    readonly property real s: Math.min(1.6, Math.max(0.7, width / 1280))
    property alias ekran: ekran

    focus: true
    Keys.onPressed: (olay) => {
        if (olay.key === Qt.Key_Escape) {
            ekran._geri()
            olay.accepted = true
        } else if (olay.key === Qt.Key_F && (olay.modifiers & Qt.ControlModifier)) {
            arama.forceActiveFocus()
            olay.accepted = true
        } else if (sayfa.activeFocus && (olay.key === Qt.Key_Down || olay.key === Qt.Key_Up
                                         || olay.key === Qt.Key_Left || olay.key === Qt.Key_Right)) {
            // Nothing focused yet: the arrows start on a card.
            sayfa.odakla()
            olay.accepted = true
        }
    }

    // The page itself never keeps the focus once the lists are shown: when the navigator gives it
    // the page (opening, or a page above closing), it goes on to the card opened last (or the
    // first card), once the events of that change are over.
    onActiveFocusChanged: {
        OdakIzi.izle(sayfa)
        if (activeFocus)
            Qt.callLater(sayfa.odakla)
    }

    // Gives the focus to the card odakSirasi() names, or, without cards, to the selected category
    // row; the page keeps it while loading or showing an error.
    function odakla() {
        if (ekran.yukleniyor || ekran.hata !== "" || !sayfa.visible)
            return
        const i = ekran.odakSirasi()
        if (i >= 0)
            kartaOdaklan(i)
        else
            satiraOdaklan(ekran.kategoriModeli.sira(ekran.secili))
    }
    // Focuses the card at `i`. The grid stays where it is when the card is in view and scrolls just
    // enough to show it otherwise; the card is focused as given back, so it does not centre itself.
    function kartaOdaklan(i) {
        izgara.forceLayout()
        let hucre = izgara.itemAtIndex(i)
        if (!hucre || hucre.y < izgara.contentY - 1 || hucre.y + hucre.height > izgara.contentY + izgara.height + 1) {
            izgara.positionViewAtIndex(i, GridView.Contain)
            hucre = izgara.itemAtIndex(i)
        }
        if (hucre)
            Odak.geriVer(hucre.kart)
    }
    function satiraOdaklan(i) {
        if (i < 0)
            return
        kategoriler.forceLayout()
        kategoriler.positionViewAtIndex(i, ListView.Contain)
        const satir = kategoriler.itemAtIndex(i)
        if (satir)
            Odak.geriVer(satir)
    }

    IcerikEkran {
        id: ekran
        dizi: sayfa.tur === "dizi"
        onAramaTemizlendi: arama.text = ""
        onIzgaraBasa: izgara.contentY = izgara.originY
        // The lists are shown: the first card takes the focus, unless the search box has it.
        onYuklendi: if (!arama.activeFocus) Qt.callLater(sayfa.odakla)
    }

    // Top bar.
    Rectangle {
        id: ust
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 64 * sayfa.s
        color: Qt.rgba(0, 0, 0, 0.55)
        Row {
            anchors { left: parent.left; leftMargin: 16 * sayfa.s; verticalCenter: parent.verticalCenter }
            spacing: 14 * sayfa.s
            GeriDugme {
                anchors.verticalCenter: parent.verticalCenter
                olcek: sayfa.s
                sayfayiKapatir: false
                onBasildi: ekran._geri()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ekran.dizi ? "\u274F" : "\u25B6"
                color: Tema.vurgu
                font.pixelSize: 24 * sayfa.s
                textFormat: Text.PlainText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ekran.baslik
                color: "white"
                font.bold: true
                font.pixelSize: 22 * sayfa.s
                textFormat: Text.PlainText
            }
            Text {
                objectName: "sayi"
                anchors.verticalCenter: parent.verticalCenter
                visible: !ekran.yukleniyor && ekran.hata === ""
                text: String(ekran.sayi)
                color: "#9E9E9E"
                font.pixelSize: 15 * sayfa.s
                textFormat: Text.PlainText
            }
        }
        TextField {
            id: arama
            objectName: "arama"
            anchors { right: parent.right; rightMargin: 20 * sayfa.s; verticalCenter: parent.verticalCenter }
            width: 340 * sayfa.s
            height: 40 * sayfa.s
            leftPadding: 36 * sayfa.s
            rightPadding: 34 * sayfa.s
            color: "white"
            placeholderText: ekran.aramaIpucu
            placeholderTextColor: "#9E9E9E"
            font.pixelSize: 14 * sayfa.s
            onTextChanged: ekran.aramaYaz(text)
            Keys.onEscapePressed: (olay) => { ekran._geri(); olay.accepted = true }
            Keys.onDownPressed: (olay) => { olay.accepted = Odak.git(arama, Qt.Key_Down) }
            background: Rectangle {
                radius: 20 * sayfa.s
                color: Qt.rgba(1, 1, 1, 0.12)
                border.width: arama.activeFocus ? 2 : 0
                border.color: Tema.vurgu
            }
            Text {
                anchors { left: parent.left; leftMargin: 12 * sayfa.s; verticalCenter: parent.verticalCenter }
                text: "\u2315"
                color: "#BDBDBD"
                font.pixelSize: 18 * sayfa.s
                textFormat: Text.PlainText
            }
            AbstractButton {
                objectName: "temizle"
                visible: ekran.sorgu !== ""
                anchors { right: parent.right; rightMargin: 8 * sayfa.s; verticalCenter: parent.verticalCenter }
                width: 24 * sayfa.s
                height: width
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: Tema.ipucuGecikme
                ToolTip.text: (Dil.surum, Dil.dil("Temizle"))
                contentItem: Text {
                    text: "\u2715"
                    color: "white"
                    font.pixelSize: 14 * sayfa.s
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
                onClicked: { arama.text = ""; ekran.aramaYaz("") }
            }
        }
    }

    // Body.
    Item {
        id: govde
        anchors { left: parent.left; right: parent.right; top: ust.bottom; bottom: parent.bottom }

        YuklemeHalkasi {
            anchors.centerIn: parent
            olcek: sayfa.s
            visible: ekran.yukleniyor
        }

        Column {
            anchors.centerIn: parent
            spacing: 16 * sayfa.s
            visible: !ekran.yukleniyor && ekran.hata !== ""
            Text {
                objectName: "hata"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ekran.hata
                color: "white"
                font.pixelSize: 18 * sayfa.s
                textFormat: Text.PlainText
            }
            KirmiziDugme {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: ekran.tekrarVar
                yazi: (Dil.surum, Dil.dil("Tekrar dene"))
                boyut: 15 * sayfa.s
                onBasildi: ekran.baslat()
            }
        }

        Rectangle {
            id: sutun
            visible: !ekran.yukleniyor && ekran.hata === ""
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 12 * sayfa.s }
            width: sayfa.width * 0.2
            radius: 8 * sayfa.s
            color: Qt.rgba(0, 0, 0, 0.45)
            ListView {
                id: kategoriler
                objectName: "kategoriler"
                anchors { fill: parent; margins: 6 * sayfa.s }
                clip: true
                spacing: 2 * sayfa.s
                boundsBehavior: Flickable.StopAtBounds
                model: ekran.kategoriModeli
                ScrollBar.vertical: ScrollBar {}
                delegate: KatSatir {
                    required property string kimlik
                    required ad
                    required sayi
                    required devam
                    width: ListView.view.width
                    seciliMi: ekran.sorgu === "" && ekran.secili === kimlik
                    olcek: sayfa.s
                    onBasildi: ekran._kategoriSec(kimlik)
                }
            }
        }

        Item {
            visible: !ekran.yukleniyor && ekran.hata === ""
            anchors { left: sutun.right; right: parent.right; top: parent.top; bottom: parent.bottom
                      leftMargin: 16 * sayfa.s; rightMargin: 8 * sayfa.s; topMargin: 12 * sayfa.s }

            Text {
                objectName: "bos"
                anchors.centerIn: parent
                visible: ekran.sayi === 0
                text: ekran.bosYazi
                color: "#9E9E9E"
                font.pixelSize: 16 * sayfa.s
                textFormat: Text.PlainText
            }

            GridView {
                id: izgara
                objectName: "izgara"
                anchors.fill: parent
                visible: ekran.sayi > 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                readonly property int sutunSayisi: Math.max(1, Math.ceil((width - 12 * sayfa.s) / (168 * sayfa.s + 14 * sayfa.s)))
                cellWidth: Math.floor((width - 12 * sayfa.s) / sutunSayisi)
                cellHeight: (cellWidth - 14 * sayfa.s) * 1.5 + 16 * sayfa.s
                cacheBuffer: 0
                model: ekran.model
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Item {
                    id: hucre
                    required property int index
                    required property var afis
                    required property real ilerleme
                    required property string etiket
                    width: izgara.cellWidth
                    height: izgara.cellHeight
                    property alias kart: kart
                    AfisKarti {
                        id: kart
                        x: 7 * sayfa.s
                        y: 8 * sayfa.s
                        width: izgara.cellWidth - 14 * sayfa.s
                        height: width * 1.5
                        afis: hucre.afis
                        ilerleme: hucre.ilerleme
                        etiket: hucre.etiket
                        olcek: sayfa.s
                        onBasildi: ekran.ac(hucre.index)
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        sayfa.forceActiveFocus()
        ekran.baslat()
    }
}
