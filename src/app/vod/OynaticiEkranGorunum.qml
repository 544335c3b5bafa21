import QtQuick
import QtQml.Models
import QtQuick.Controls
import Velmora

// The video player page: picture, subtitles, the top and bottom bars, the message box.
Rectangle {
    id: sayfa
    objectName: "oynaticiEkrani"
    color: "black"
    // The navigator's arguments: an OynatmaIstegi and the object told of item changes.
    property var istek
    property var dinleyici: null
    readonly property real s: Math.min(1.6, Math.max(0.7, width / 1280))
    property alias ekran: ekran

    // The navigator focuses the page itself: its keys go to the screen too.
    focus: true
    Keys.onPressed: (olay) => { olay.accepted = ekran._tus(olay.key, olay.modifiers) }

    OynaticiEkran {
        id: ekran
        istek: sayfa.istek
        dinleyici: sayfa.dinleyici
        onOdakIste: odak.forceActiveFocus()
    }

    Item {
        id: odak
        anchors.fill: parent
        focus: true
        Keys.onPressed: (olay) => { olay.accepted = ekran._tus(olay.key, olay.modifiers) }
    }

    VideoGorunumu {
        id: video
        anchors.fill: parent
        donanim: Ayar.donanim
        oynatici: ekran.oynatici
        oran: Ayar.oran
    }

    // The pointer over the picture shows the bars and the cursor. A click pauses or plays, a
    // double click toggles full screen; the click waits out the system's double-click interval,
    // so the first click of a double click never pauses.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: ekran.cubukGorunur ? Qt.ArrowCursor : Qt.BlankCursor
        onPositionChanged: ekran._cubukGoster()
        onClicked: tiklama.restart()
        onDoubleClicked: {
            tiklama.stop()
            ekran._tamEkran()
        }
        Timer {
            id: tiklama
            interval: Qt.styleHints.mouseDoubleClickInterval
            onTriggered: ekran._oynatDuraklat()
        }
    }

    AltyaziKatmani {
        oynatici: ekran.oynatici
        cubukGorunur: ekran.cubukGorunur
        s: sayfa.s
    }

    YuklemeHalkasi {
        anchors.centerIn: parent
        olcek: sayfa.s
        visible: ekran.hata === "" && !ekran.sonaErdi && (!ekran.oynatici || ekran.oynatici.tamponlaniyor)
    }

    // The message box: "Bitti" or the error, with its button.
    Rectangle {
        objectName: "mesaj"
        visible: ekran.hata !== "" || ekran.sonaErdi
        anchors.centerIn: parent
        width: mesajSutun.width + 48 * sayfa.s
        height: mesajSutun.height + 40 * sayfa.s
        radius: 12
        color: Qt.rgba(0.08, 0.08, 0.1, 0.9)
        Column {
            id: mesajSutun
            anchors.centerIn: parent
            spacing: 14 * sayfa.s
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: ekran.sonaErdi ? (Dil.surum, Dil.dil("Bitti")) : ekran.hata
                color: "white"
                font.bold: true
                font.pixelSize: 18 * sayfa.s
                textFormat: Text.PlainText
            }
            KirmiziDugme {
                anchors.horizontalCenter: parent.horizontalCenter
                yazi: ekran.sonaErdi ? (Dil.surum, Dil.dil("Baştan izle")) : (Dil.surum, Dil.dil("Tekrar dene"))
                boyut: 15 * sayfa.s
                onBasildi: { ekran.mesajDugmesi(); odak.forceActiveFocus() }
            }
        }
    }

    // Top bar.
    Item {
        id: ustCubuk
        objectName: "ustCubuk"
        anchors { left: parent.left; right: parent.right }
        y: ekran.cubukGorunur ? 0 : -110 * sayfa.s
        Behavior on y { NumberAnimation { duration: 200 } }
        height: 110 * sayfa.s
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.8) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Row {
            x: 18 * sayfa.s
            y: 16 * sayfa.s
            spacing: 16 * sayfa.s
            GeriDugme {
                olcek: sayfa.s
                sayfayiKapatir: false
                onBasildi: ekran._geri()
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "baslik"
                    width: sayfa.width * 0.7
                    text: ekran.baslik
                    color: "white"
                    font.bold: true
                    font.pixelSize: 19 * sayfa.s
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.6)
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "altBaslik"
                    visible: text !== ""
                    width: sayfa.width * 0.7
                    text: ekran.altBaslik
                    color: "#D0D0D0"
                    font.pixelSize: 13.5 * sayfa.s
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }
    }

    // Bottom bar.
    Item {
        id: altCubuk
        objectName: "altCubuk"
        anchors { left: parent.left; right: parent.right }
        height: 140 * sayfa.s
        y: sayfa.height - (ekran.cubukGorunur ? height : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.87) }
            }
        }
        readonly property real sureMs: ekran.oynatici ? ekran.oynatici.sure * 1000 : 0
        readonly property real konumMs: ekran.oynatici ? ekran.oynatici.konum * 1000 : 0
        readonly property real deger: ekran.surukleniyor ? ekran.surukleDeger
                                      : (sureMs > 0 ? Math.max(0, Math.min(sureMs, konumMs)) : 0)

        Row {
            id: ilerlemeSatiri
            anchors { left: parent.left; right: parent.right; bottom: dugmeSatiri.top
                      leftMargin: 24 * sayfa.s; rightMargin: 24 * sayfa.s; bottomMargin: 6 * sayfa.s }
            height: 30 * sayfa.s
            Text {
                objectName: "konumYazi"
                width: 70 * sayfa.s
                anchors.verticalCenter: parent.verticalCenter
                text: ekran._sure(altCubuk.deger)
                color: "white"
                font.bold: true
                font.pixelSize: 13.5 * sayfa.s
                textFormat: Text.PlainText
            }
            Slider {
                id: kaydirici
                objectName: "kaydirici"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 140 * sayfa.s
                from: 0
                to: altCubuk.sureMs > 0 ? altCubuk.sureMs : 1
                value: altCubuk.deger
                enabled: altCubuk.sureMs > 0
                focusPolicy: Qt.NoFocus
                onPressedChanged: {
                    if (pressed)
                        ekran.surukleBasla(value)
                    else
                        ekran.surukleBitir(value)
                }
                onMoved: ekran.surukle(value)
                background: Rectangle {
                    x: kaydirici.leftPadding
                    y: kaydirici.topPadding + kaydirici.availableHeight / 2 - height / 2
                    width: kaydirici.availableWidth
                    height: 4 * sayfa.s
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.3)
                    Rectangle {
                        width: kaydirici.visualPosition * parent.width
                        height: parent.height
                        radius: height / 2
                        color: Tema.vurgu
                    }
                }
                handle: Rectangle {
                    x: kaydirici.leftPadding + kaydirici.visualPosition * (kaydirici.availableWidth - width)
                    y: kaydirici.topPadding + kaydirici.availableHeight / 2 - height / 2
                    width: 14 * sayfa.s
                    height: width
                    radius: width / 2
                    color: "white"
                }
            }
            Text {
                width: 70 * sayfa.s
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: ekran._sure(altCubuk.sureMs)
                color: "#BDBDBD"
                font.pixelSize: 13.5 * sayfa.s
                textFormat: Text.PlainText
            }
        }

        Row {
            id: dugmeSatiri
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 20 * sayfa.s; bottomMargin: 14 * sayfa.s }
            spacing: 6 * sayfa.s
            SimgeDugme { simge: "\u21BA"; ipucu: (Dil.surum, Dil.dil("10 sn geri (←)")); onClicked: ekran._sar(-10) }
            SimgeDugme {
                objectName: "oynatDugmesi"
                simge: ekran.oynatici && ekran.oynatici.oynuyor ? "\u275A\u275A" : "\u25B6"
                boy: 34
                ipucu: ekran.oynatici && ekran.oynatici.oynuyor ? (Dil.surum, Dil.dil("Duraklat (Space)"))
                                                              : (Dil.surum, Dil.dil("Oynat (Space)"))
                onClicked: ekran._oynatDuraklat()
            }
            SimgeDugme { simge: "\u21BB"; ipucu: (Dil.surum, Dil.dil("10 sn ileri (→)")); onClicked: ekran._sar(10) }
            SimgeDugme {
                objectName: "sonrakiDugmesi"
                visible: ekran.cokParca
                enabled: ekran.sonrakiVar
                simge: "\u21E5"
                ipucu: (Dil.surum, Dil.dil("Sonraki bölüm (N)"))
                onClicked: ekran._git(ekran.sira + 1)
            }
            SimgeDugme {
                simge: ekran.oynatici && ekran.oynatici.ses <= 0 ? "\u2715" : "\u266A"
                ipucu: (Dil.surum, Dil.dil("Sessiz (M)"))
                onClicked: ekran.sessiz()
            }
            Slider {
                id: sesKaydirici
                anchors.verticalCenter: parent.verticalCenter
                width: 110 * sayfa.s
                from: 0
                to: 100
                value: ekran.oynatici ? ekran.oynatici.ses : 100
                focusPolicy: Qt.NoFocus
                onMoved: ekran.sesAyarla(value)
                onPressedChanged: if (!pressed) odak.forceActiveFocus()
                background: Rectangle {
                    x: sesKaydirici.leftPadding
                    y: sesKaydirici.topPadding + sesKaydirici.availableHeight / 2 - height / 2
                    width: sesKaydirici.availableWidth
                    height: 4 * sayfa.s
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.3)
                    Rectangle {
                        width: sesKaydirici.visualPosition * parent.width
                        height: parent.height
                        radius: height / 2
                        color: "white"
                    }
                }
                handle: Rectangle {
                    x: sesKaydirici.leftPadding + sesKaydirici.visualPosition * (sesKaydirici.availableWidth - width)
                    y: sesKaydirici.topPadding + sesKaydirici.availableHeight / 2 - height / 2
                    width: 12 * sayfa.s
                    height: width
                    radius: width / 2
                    color: "white"
                }
            }
        }

        Row {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20 * sayfa.s; bottomMargin: 14 * sayfa.s }
            spacing: 6 * sayfa.s
            AbstractButton {
                id: hizDugmesi
                objectName: "hizDugmesi"
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                leftPadding: 10 * sayfa.s
                rightPadding: 10 * sayfa.s
                topPadding: 4 * sayfa.s
                bottomPadding: 4 * sayfa.s
                ToolTip.visible: hovered
                ToolTip.delay: Tema.ipucuGecikme
                ToolTip.text: (Dil.surum, Dil.dil("Oynatma hızı (, ve . tuşları, 0 = normal)"))
                contentItem: Text {
                    text: ekran.hizAdi
                    color: ekran.hiz === 1 ? "white" : "#10121C"
                    font.bold: true
                    font.pixelSize: 14 * sayfa.s
                    textFormat: Text.PlainText
                }
                background: Rectangle {
                    radius: 4
                    color: ekran.hiz === 1 ? "transparent" : "#4DD0E1"
                }
                onClicked: {
                    hizMenusu.icerik = ekran.hizMenusu()
                    hizMenusu.popup(hizDugmesi, hizDugmesi.width / 2, hizDugmesi.height / 2 - 330)
                }
            }
            SimgeDugme {
                id: izDugmesi
                simge: "CC"
                ipucu: (Dil.surum, Dil.dil("Ses ve altyazı"))
                onClicked: {
                    izMenusu.icerik = ekran.izMenusu()
                    izMenusu.popup(izDugmesi, izDugmesi.width / 2 - 120, izDugmesi.height / 2 - 40)
                }
            }
            SimgeDugme { simge: "\u2922"; ipucu: (Dil.surum, Dil.dil("Tam ekran (F)")); onClicked: ekran._tamEkran() }
        }
    }

    Menu {
        id: hizMenusu
        objectName: "hizMenusu"
        property var icerik: []
        onClosed: odak.forceActiveFocus()
        background: Rectangle { implicitWidth: 170; color: "#F0101430"; radius: 6 }
        MenuItem {
            enabled: false
            contentItem: Text { text: (Dil.surum, Dil.dil("HIZ")); color: "#4DD0E1"; font.bold: true; font.pixelSize: 12; textFormat: Text.PlainText }
        }
        Instantiator {
            model: hizMenusu.icerik
            delegate: MenuItem {
                required property var modelData
                contentItem: Text { text: modelData.yazi; color: "white"; font.pixelSize: 14; textFormat: Text.PlainText }
                onTriggered: ekran._hizAyarla(modelData.deger)
            }
            onObjectAdded: (i, nesne) => hizMenusu.insertItem(i + 1, nesne)
            onObjectRemoved: (i, nesne) => hizMenusu.removeItem(nesne)
        }
    }

    Menu {
        id: izMenusu
        objectName: "izMenusu"
        property var icerik: []
        onClosed: odak.forceActiveFocus()
        background: Rectangle { implicitWidth: 220; color: "#F0101430"; radius: 6 }
        Instantiator {
            model: izMenusu.icerik
            delegate: MenuItem {
                required property var modelData
                enabled: modelData.tur === "ses" || modelData.tur === "altyazi"
                height: modelData.tur === "ayirici" ? 9 : implicitHeight
                contentItem: Item {
                    implicitHeight: yazi.implicitHeight
                    implicitWidth: yazi.implicitWidth
                    Text {
                        id: yazi
                        visible: modelData.tur !== "ayirici"
                        text: modelData.yazi
                        color: modelData.tur === "baslik" ? "#4DD0E1" : (modelData.tur === "pasif" ? "#9E9E9E" : "white")
                        font.bold: modelData.tur === "baslik"
                        font.pixelSize: modelData.tur === "baslik" ? 12 : 14
                        textFormat: Text.PlainText
                    }
                    Rectangle {
                        visible: modelData.tur === "ayirici"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.2)
                    }
                }
                onTriggered: ekran.izSec(modelData.tur, modelData.id)
            }
            onObjectAdded: (i, nesne) => izMenusu.insertItem(i, nesne)
            onObjectRemoved: (i, nesne) => izMenusu.removeItem(nesne)
        }
    }

    // A white symbol button with a tooltip; gives the focus back to the page after its action.
    component SimgeDugme: AbstractButton {
        id: dugme
        property string simge
        property string ipucu
        property real boy: 24
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        padding: 6 * sayfa.s
        opacity: enabled ? 1 : 0.35
        ToolTip.visible: hovered
        ToolTip.delay: Tema.ipucuGecikme
        ToolTip.text: ipucu
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        onReleased: odak.forceActiveFocus()
        contentItem: Text {
            text: dugme.simge
            color: "white"
            font.pixelSize: dugme.boy * sayfa.s
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 6
            color: dugme.hovered ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
        }
    }

    Component.onCompleted: {
        odak.forceActiveFocus()
        ekran.baslat()
    }
    Component.onDestruction: ekran.kapat()
}
