import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The detail page frame of films and series: backdrop, poster, information column with the
// action area, and an optional lower section. `ekran` is the page's FilmDetay or DiziDetay.
ArkaPlan {
    id: iskelet
    required property var ekran
    // The action buttons (placed in a wrapping row) and the lower section.
    property Component dugmeler: null
    property Component alt: null
    readonly property bool altVar: alt !== null
    readonly property real s: Math.min(1.6, Math.max(0.7, width / 1280))

    // The control that takes the focus when the page gets it back (opening, or the player
    // closing); the page sets it. Null: the first action button.
    property var odakHedefi: () => iskelet.dugme(0)
    // The lower section as made, when there is one.
    readonly property Item altOge: altYeri.item

    focus: true
    Keys.onPressed: (olay) => {
        if (olay.key === Qt.Key_Escape || olay.key === Qt.Key_Backspace) {
            Gezgin.geri()
            olay.accepted = true
        }
    }
    // The page itself does not keep the focus: it goes on to odakHedefi once the events of the
    // change that gave it are over (while loading there is nothing yet; the first button then
    // asks for it itself).
    onActiveFocusChanged: {
        OdakIzi.izle(iskelet)
        if (activeFocus)
            Qt.callLater(iskelet.odakla)
    }
    function odakla() {
        if (!iskelet.visible || iskelet.ekran.yukleniyor)
            return
        const hedef = iskelet.odakHedefi()
        if (hedef)
            Odak.geriVer(hedef)
    }
    // The action button at `i` (the last one when there are fewer), or null.
    function dugme(i) {
        const kap = dugmeYeri.item
        if (!kap)
            return null
        const l = []
        for (let j = 0; j < kap.children.length; ++j) {
            const c = kap.children[j]
            const d = ("sourceComponent" in c) ? c.item : c
            if (d && d.activeFocusOnTab && d.visible)
                l.push(d)
        }
        return l.length ? l[Math.min(i, l.length - 1)] : null
    }

    Image {
        objectName: "arkaResim"
        anchors.fill: parent
        source: AgResim.adres(iskelet.ekran.arkaPlan)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false
        opacity: 0.35
        visible: status === Image.Ready
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.95) }
            GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.7) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.4) }
        }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: iskelet.width * 0.05; rightMargin: iskelet.width * 0.05
                  topMargin: 70 * iskelet.s; bottomMargin: 20 * iskelet.s }
        spacing: 18 * iskelet.s

        RowLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 30 * iskelet.s
            Item {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: iskelet.altVar ? iskelet.height * 0.36 * 2 / 3 : iskelet.width * 0.19
                Layout.preferredHeight: Layout.preferredWidth * 1.5
                AfisKarti {
                    anchors.fill: parent
                    afis: iskelet.ekran.afis
                    olcek: iskelet.s
                    focusPolicy: Qt.NoFocus
                }
            }
            Column {
                id: bilgiler
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "ad"
                    width: parent.width
                    text: iskelet.ekran.ad
                    color: "white"
                    font.bold: true
                    font.pixelSize: 30 * iskelet.s
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Item { width: 1; height: 8 * iskelet.s }
                Row {
                    width: parent.width
                    spacing: 10 * iskelet.s
                    Text {
                        visible: iskelet.ekran.puan !== ""
                        text: "\u2605 " + iskelet.ekran.puan
                        color: "#FFC107"
                        font.bold: true
                        font.pixelSize: 15 * iskelet.s
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "meta"
                        width: parent.width - 120 * iskelet.s
                        text: iskelet.ekran.meta
                        color: "#BDBDBD"
                        font.pixelSize: 15 * iskelet.s
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
                Item { width: 1; height: 18 * iskelet.s }
                // The action area.
                Item {
                    width: parent.width
                    height: iskelet.ekran.yukleniyor ? halka.height
                            : iskelet.ekran.hata !== "" ? hataSatiri.height : dugmeYeri.height
                    YuklemeHalkasi {
                        id: halka
                        visible: iskelet.ekran.yukleniyor
                        olcek: 0.7 * iskelet.s
                    }
                    Row {
                        id: hataSatiri
                        visible: !iskelet.ekran.yukleniyor && iskelet.ekran.hata !== ""
                        spacing: 14 * iskelet.s
                        Text {
                            objectName: "hata"
                            anchors.verticalCenter: parent.verticalCenter
                            text: iskelet.ekran.hata
                            color: "#FF8A80"
                            font.pixelSize: 14 * iskelet.s
                            textFormat: Text.PlainText
                        }
                        KirmiziDugme {
                            visible: iskelet.ekran.tekrarVar
                            yazi: (Dil.surum, Dil.dil("Tekrar dene"))
                            boyut: 14 * iskelet.s
                            onBasildi: iskelet.ekran.baslat()
                        }
                    }
                    Loader {
                        id: dugmeYeri
                        width: parent.width
                        active: !iskelet.ekran.yukleniyor && iskelet.ekran.hata === "" && iskelet.dugmeler !== null
                        sourceComponent: iskelet.dugmeler
                    }
                }
                Item { width: 1; height: 18 * iskelet.s; visible: ozet.visible }
                Text {
                    id: ozet
                    objectName: "ozet"
                    visible: text !== ""
                    width: Math.min(parent.width, 760 * iskelet.s)
                    text: iskelet.ekran.ozet
                    color: "white"
                    font.pixelSize: 15 * iskelet.s
                    lineHeight: 1.45
                    wrapMode: Text.Wrap
                    maximumLineCount: iskelet.altVar ? 8 : 16
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Etiket { ad: (Dil.surum, Dil.dil("Yönetmen")); deger: iskelet.ekran.yonetmen }
                Etiket { ad: (Dil.surum, Dil.dil("Oyuncular")); deger: iskelet.ekran.oyuncular }
            }
        }

        // Without a lower section the row stays at the top.
        Item {
            Layout.fillHeight: true
            visible: !iskelet.altVar
        }
        Loader {
            id: altYeri
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: iskelet.altVar
            visible: active
            sourceComponent: iskelet.alt
        }
    }

    // A labelled line: the label in bold cyan, the value (server text) in light grey beside it.
    component Etiket: Item {
        id: etiket
        property string ad
        property string deger
        visible: deger !== ""
        width: bilgiler.width
        height: visible ? Math.max(etiketAd.height, degerYazi.height) + 6 * iskelet.s : 0
        Text {
            id: etiketAd
            y: 6 * iskelet.s
            text: etiket.ad + ": "
            color: "#4DD0E1"
            font.bold: true
            font.pixelSize: 14 * iskelet.s
            textFormat: Text.PlainText
        }
        Text {
            id: degerYazi
            x: etiketAd.width
            y: 6 * iskelet.s
            width: Math.min(etiket.width, 760 * iskelet.s) - etiketAd.width
            text: etiket.deger
            color: "#BDBDBD"
            font.pixelSize: 14 * iskelet.s
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    GeriDugme {
        x: 18 * iskelet.s
        y: 16 * iskelet.s
        z: 10
        olcek: iskelet.s
    }
}
