import QtQuick
import QtQuick.Controls
import Velmora

// The list panel of the live TV screen: the back button, the category column and the channel
// column of the highlighted category. Rows are 46 pixels high and made as they scroll into view.
Item {
    id: panel
    required property CanliEkran ekran
    required property real s
    property alias katListesi: katListesi
    property alias kanalListesi: kanalListesi
    property alias aramaKutusu: aramaKutusu

    readonly property real satir: 46

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.72) }
            GradientStop { position: 0.7; color: Qt.rgba(0, 0, 0, 0.72) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    GeriDugme {
        id: geri
        objectName: "anaMenuDugmesi"
        x: 14
        y: 12
        yazi: Dil.dil("Ana Menü") + Dil.bos
        olcek: 0.9 * panel.s
    }

    component Baslik: Item {
        id: baslik
        property string sol
        property string sag
        height: 30 * panel.s
        Text {
            anchors { left: parent.left; right: sagYazi.left; verticalCenter: parent.verticalCenter; rightMargin: 6 }
            text: baslik.sol
            color: "#BDBDBD"
            font.pixelSize: 14.5 * panel.s
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            id: sagYazi
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: baslik.sag
            color: "#BDBDBD"
            font.pixelSize: 14.5 * panel.s
            textFormat: Text.PlainText
        }
    }

    Item {
        id: sutunlar
        anchors { left: parent.left; right: parent.right; top: geri.bottom; bottom: parent.bottom
                  topMargin: 8; leftMargin: 10; rightMargin: 10; bottomMargin: 10 }

        // Categories.
        Item {
            id: katSutun
            width: sutunlar.width * 0.34 - 5
            height: parent.height
            Baslik {
                id: katBaslik
                width: parent.width
                sol: Dil.dil("Kategori: [{0}/{1}]", [panel.ekran.listeler.katIndeks + 1, panel.ekran.listeler.katListe.sayi]) + Dil.bos
            }
            ListView {
                id: katListesi
                objectName: "katListesi"
                anchors { left: parent.left; right: parent.right; top: katBaslik.bottom; bottom: parent.bottom }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: panel.ekran.listeler.katListe
                delegate: Item {
                    id: kat
                    required property int index
                    required property string ad
                    readonly property bool secili: index === panel.ekran.listeler.katIndeks
                    width: ListView.view.width
                    height: panel.satir
                    Rectangle {
                        anchors.fill: parent
                        visible: kat.secili
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Qt.rgba(0.48, 0.42, 1, panel.ekran.listeler.katOdakta ? 0.75 : 0.5) }
                            GradientStop { position: 1; color: Qt.rgba(0.48, 0.42, 1, 0) }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: katFare.hovered && !kat.secili
                        color: Qt.rgba(0.48, 0.42, 1, 0.18)
                    }
                    Text {
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 10; rightMargin: 6 }
                        text: kat.ad
                        color: "white"
                        font.bold: kat.secili
                        font.pixelSize: 14.5 * panel.s
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    HoverHandler { id: katFare; cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: panel.ekran.katTiklandi(kat.index) }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: (nokta) => panel.ekran.katSagTiklandi(kat.index, kat.mapToItem(panel, nokta.position))
                    }
                }
                onContentYChanged: panel.ekran.katKaydirma = contentY - originY
                onMovementStarted: panel.ekran._listeUyandir()
            }
        }

        // Channels.
        Item {
            id: kanalSutun
            x: katSutun.width + 10
            width: sutunlar.width - x
            height: parent.height
            // The header, or the search box while "Tümü" is highlighted.
            Item {
                id: kanalBaslik
                readonly property bool tumu: panel.ekran.listeler.katId === "__tum__"
                width: parent.width
                height: tumu ? aramaKutusu.height + 4 : baslikSatiri.height
                Baslik {
                    id: baslikSatiri
                    visible: !kanalBaslik.tumu
                    width: parent.width
                    sol: panel.ekran.listeler.katAdi
                    sag: "[" + (panel.ekran.listeler.kanalListe.sayi === 0 ? 0 : panel.ekran.listeler.kanalIndeks + 1) + "/" + panel.ekran.listeler.kanalListe.sayi + "]"
                }
                CanliAramaKutusu {
                    id: aramaKutusu
                    visible: kanalBaslik.tumu
                    width: parent.width
                    ekran: panel.ekran
                    s: panel.s
                }
            }
            Text {
                objectName: "bosKanalYazisi"
                anchors { left: parent.left; right: parent.right; top: kanalBaslik.bottom; topMargin: 12 }
                visible: panel.ekran.listeler.kanalListe.sayi === 0
                text: panel.ekran.listeler.bosMetni
                color: "#9E9E9E"
                font.pixelSize: 14 * panel.s
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            ListView {
                id: kanalListesi
                objectName: "kanalListesi"
                anchors { left: parent.left; right: parent.right; top: kanalBaslik.bottom; bottom: parent.bottom }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: panel.ekran.listeler.kanalListe
                delegate: Item {
                    id: kanal
                    required property int index
                    required property string sid
                    required property string ad
                    required property string logo
                    required property bool favori
                    readonly property bool secili: index === panel.ekran.listeler.kanalIndeks
                    readonly property bool oynayan: sid === panel.ekran.oynatma.oynayanSid
                    width: ListView.view.width
                    height: panel.satir
                    // While dragged the row stays in its place, faint, and its copy over the list
                    // follows the pointer. The list keeps the row (and the rows it scrolls past)
                    // until the drop, so the drag survives scrolling near the edges.
                    opacity: surukle.active ? 0.3 : 1
                    ListView.delayRemove: surukle.active
                    Rectangle {
                        anchors.fill: parent
                        visible: kanal.secili
                        radius: 4
                        color: Tema.vurgu
                        opacity: panel.ekran.duzenleme.tasimaModu ? 1 : panel.ekran.listeler.katOdakta ? 0.45 : 0.85
                        border.width: panel.ekran.duzenleme.tasimaModu ? 2 : 0
                        border.color: "white"
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        visible: kanalFare.hovered
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    Row {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                        spacing: 8
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28 * panel.s
                            horizontalAlignment: Text.AlignRight
                            text: kanal.index + 1
                            color: kanal.oynayan ? "#FFC107" : "#9E9E9E"
                            font.pixelSize: 13 * panel.s
                            textFormat: Text.PlainText
                        }
                        KanalLogo {
                            anchors.verticalCenter: parent.verticalCenter
                            adres: kanal.logo
                            kenar: 34
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: kanal.width - 28 * panel.s - 34 - 3 * 8 - 30
                            text: kanal.ad
                            color: "white"
                            font.pixelSize: 14.5 * panel.s
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                    }
                    Row {
                        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        spacing: 6
                        Text {
                            visible: kanal.favori
                            text: " \u2605"
                            color: "#FFC107"
                            font.pixelSize: 13 * panel.s
                            textFormat: Text.PlainText
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: kanal.oynayan
                            width: 8
                            height: 8
                            radius: 4
                            color: "#4CAF50"
                        }
                    }
                    HoverHandler { id: kanalFare; cursorShape: Qt.PointingHandCursor }
                    CanliDokunma {
                        onTek: panel.ekran.kanalTiklandi(kanal.index)
                        onCift: panel.ekran.kanalCiftTiklandi(kanal.index)
                    }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: (nokta) => panel.ekran.kanalSagTiklandi(kanal.index, kanal.mapToItem(panel, nokta.position))
                    }
                    // Reordering by dragging (not in move mode). The pointer's place goes to the
                    // screen, which scrolls the list near its edges; on the drop the screen gets
                    // the row's old place and the new one counted with the row still in the list.
                    DragHandler {
                        id: surukle
                        target: null
                        enabled: !panel.ekran.duzenleme.tasimaModu
                        xAxis.enabled: false
                        grabPermissions: PointerHandler.CanTakeOverFromAnything
                        function bildir() {
                            tasinan.kayma = translation.y
                            panel.ekran.duzenleme.kanalSurukleniyor(kanalListesi.mapFromItem(null, centroid.scenePosition).y,
                                                                    kanalListesi.height)
                        }
                        onTranslationChanged: if (active) bildir()
                        onActiveChanged: {
                            if (active) {
                                tasinan.kayma = 0
                                tasinan.bas = kanal.y - kanalListesi.contentY
                                tasinan.ad = kanal.ad
                                tasinan.logo = kanal.logo
                                tasinan.satir = kanal.index
                                bildir()
                                return
                            }
                            panel.ekran.duzenleme.kanalSuruklemeBitti()
                            const son = kanalListesi.count - 1
                            const icerik = tasinan.ust + kanalListesi.contentY - kanalListesi.originY
                            const yer = Math.max(0, Math.min(son, Math.round(icerik / panel.satir)))
                            tasinan.satir = -1
                            panel.ekran.duzenleme.kanalBirakildi(kanal.index, yer > kanal.index ? yer + 1 : yer)
                        }
                    }
                }
                onContentYChanged: panel.ekran.kanalKaydirma = contentY - originY
                onHeightChanged: panel.ekran.kanalYuksekligi = height
                Component.onCompleted: panel.ekran.kanalYuksekligi = height
                onMovementStarted: panel.ekran._listeUyandir()
                Connections {
                    target: panel.ekran
                    // The position lies within the rows already. The rows' changes are laid out
                    // first, so the origin is the one the position counts from.
                    function onKanalKaydirmaIstendi(konum) {
                        kanalListesi.forceLayout()
                        kanalListesi.contentY = konum + kanalListesi.originY
                    }
                }
            }
            // The channel row being dragged, over the list where the pointer holds it (kept
            // within the list's height), a little transparent.
            Rectangle {
                id: tasinan
                objectName: "tasinanKanal"
                property int satir: -1
                property real bas: 0
                property real kayma: 0
                property string ad
                property string logo
                // Its top in the list's viewport.
                readonly property real ust: Math.max(0, Math.min(kanalListesi.height - panel.satir, bas + kayma))
                visible: satir >= 0
                x: kanalListesi.x
                y: kanalListesi.y + ust
                z: 10
                width: kanalListesi.width
                height: panel.satir
                radius: 4
                opacity: 0.85
                color: Tema.vurgu
                border.width: 2
                border.color: "white"
                Row {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                    spacing: 8
                    Item { width: 28 * panel.s; height: 1 }
                    KanalLogo {
                        anchors.verticalCenter: parent.verticalCenter
                        adres: tasinan.logo
                        kenar: 34
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: tasinan.width - 28 * panel.s - 34 - 3 * 8 - 30
                        text: tasinan.ad
                        color: "white"
                        font.pixelSize: 14.5 * panel.s
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    // Scrolls both lists, with the least movement, so that their highlighted rows are visible.
    function gorunurYap() {
        const listeler = [[kanalListesi, ekran.listeler.kanalIndeks], [katListesi, ekran.listeler.katIndeks]]
        for (const [liste, indeks] of listeler) {
            if (!liste.visible || liste.height <= 0)
                continue
            const konum = liste.contentY - liste.originY
            const hedef = ekran.kaydirmaHedefi(indeks, konum, liste.height, liste.count * satir)
            if (hedef !== konum)
                liste.contentY = hedef + liste.originY
        }
    }
}
