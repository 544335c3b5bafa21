import QtQuick
import QtQuick.Controls
import Velmora

// The live TV screen's view: the video behind everything, the clock, the lists with the
// information box and the legend (list view), the information box, control bar and "Liste"
// button (full view), the guide panel on the right while it is open. It lays out and forwards input; CanliEkran decides.
Item {
    id: sayfa
    property string ilkKanal: ""
    property string ilkKategori: ""
    readonly property real s: Math.min(1.6, Math.max(0.7, width / 1280))
    property alias ekran: ekran

    focus: true
    clip: true

    CanliEkran {
        id: ekran
        objectName: "canliEkran"
        ilkKanal: sayfa.ilkKanal
        ilkKategori: sayfa.ilkKategori
        genislik: sayfa.width
        ortulu: sayfa.StackView.status !== StackView.Active || ekran.duzenleme.menu.acik || ekran.arama.aramaPenceresi !== null
        onOdakIstendi: sayfa.forceActiveFocus()
        onGorunurYapIstendi: Qt.callLater(listeler.gorunurYap)
        onKanalListesiBasaAlindi: listeler.kanalListesi.positionViewAtBeginning()
    }
    Connections {
        target: ekran.arama
        function onAramaKutusuIstendi() { Qt.callLater(listeler.aramaKutusu.odakla) }
    }

    Keys.onPressed: (olay) => { olay.accepted = ekran._tus(olay.key, olay.modifiers, olay.text) }

    // Black without a picture comes from the video view itself: no layer below it to fill with
    // every frame.
    VideoGorunumu {
        id: video
        objectName: "video"
        anchors.fill: parent
        donanim: Ayar.donanim
        oynatici: ekran.oynatma.oynatici
        oran: Ayar.oran
        CanliDokunma {
            onTek: ekran.videoTiklandi()
            onCift: ekran.videoCiftTiklandi()
        }
    }

    HoverHandler {
        onHoveredChanged: ekran.fareIcerde = hovered
        onPointChanged: if (hovered) ekran.fareHareketi(point.position)
    }

    Text {
        objectName: "saat"
        anchors { top: parent.top; right: parent.right; topMargin: 10; rightMargin: 16 }
        visible: !ekran.tamGorunum || ekran.bilgiGorunur
        text: ekran.saat
        color: "white"
        font.bold: true
        font.pixelSize: 17 * sayfa.s
        style: Text.Raised
        styleColor: "black"
        textFormat: Text.PlainText
    }

    // The list view's overlay: faded out after idle time, and then deaf to the pointer.
    Item {
        id: katman
        objectName: "listeKatmani"
        anchors.fill: parent
        visible: !ekran.tamGorunum && opacity > 0
        opacity: ekran.listeGizli ? 0 : 1
        enabled: !ekran.listeGizli
        Behavior on opacity { NumberAnimation { duration: 300 } }

        CanliListeler {
            id: listeler
            ekran: ekran
            s: sayfa.s
            width: parent.width * 0.46
            height: parent.height
        }
        CanliLejant {
            ekran: ekran
            s: sayfa.s
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: parent.width * 0.02; bottomMargin: 12 * sayfa.s }
            onOdakla: sayfa.forceActiveFocus()
        }
    }

    CanliBilgiKutusu {
        id: bilgi
        objectName: "bilgiKutusu"
        ekran: ekran
        s: sayfa.s
        readonly property bool gorunur: ekran.oynatma.oynayan !== undefined && ekran.oynatma.oynayan !== null
                                        && (ekran.tamGorunum ? ekran.bilgiGorunur : !ekran.listeGizli)
        x: parent.width * (ekran.tamGorunum ? 0.02 : 0.47)
        width: parent.width * (ekran.tamGorunum ? 0.96 : 0.51)
        y: parent.height - height - (ekran.tamGorunum ? 60 : 54) * sayfa.s
        opacity: gorunur ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    CanliKontrolCubugu {
        objectName: "kontrolCubugu"
        ekran: ekran
        s: sayfa.s
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: ekran.tamGorunum && ekran.bilgiGorunur && ekran.fareIcerde
        onOdakla: sayfa.forceActiveFocus()
    }

    AkisPaneli {
        rehber: ekran.rehber
        kanalAdi: ekran.oynatma.oynayan ? ekran.oynatma.oynayan.ad : ""
        s: sayfa.s
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        visible: ekran.akisAcik
        onKapatIstendi: {
            ekran._akisAc()
            sayfa.forceActiveFocus()
        }
        onOdakIstendi: sayfa.forceActiveFocus()
    }

    GeriDugme {
        objectName: "listeGeriDugmesi"
        x: 14
        y: 12
        visible: ekran.tamGorunum && ekran.bilgiGorunur && ekran.fareIcerde
        yazi: Dil.dil("Liste") + Dil.bos
        olcek: sayfa.s
        sayfayiKapatir: false
        onBasildi: ekran._tamEkran(false)
    }

    // Editing and search: the move strip, the context menus, the search window.
    CanliTasimaSeridi {
        objectName: "tasimaSeridi"
        ekran: ekran
        s: sayfa.s
        visible: ekran.duzenleme.tasimaModu
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 * sayfa.s }
        onOdakla: sayfa.forceActiveFocus()
    }
    CanliMenuGorunum { objectName: "canliMenu"; durum: ekran.duzenleme.menu }
    AramaPenceresiGorunum { pencere: ekran.arama.aramaPenceresi; anchors.centerIn: parent }

    Component.onCompleted: {
        sayfa.forceActiveFocus()
        ekran.baslat()
    }
    Component.onDestruction: ekran.kapat()
}
