import QtQuick
import QtQuick.Controls
import Velmora

// The guide panel on the right edge of the live screen: the playing channel's programmes day by
// day. Everything it shows comes from `rehber`; taps go back to it.
Rectangle {
    id: panel
    objectName: "akisPaneli"
    required property YayinAkisi rehber
    required property string kanalAdi
    property real s: 1
    // The close button was pressed; a day chip was chosen (the screen takes the focus back).
    signal kapatIstendi()
    signal odakIstendi()

    width: Math.max(360, Math.min(620, parent ? parent.width * 0.4 : 480))
    color: "#120E24"

    // Clicks on the panel stay on it and never reach the video under it.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Connections {
        target: panel.rehber
        function onKaydirIstendi(satir) { Qt.callLater(panel.kaydir, satir) }
        function onSeciliDegisti() { Qt.callLater(panel.seciliGoster) }
    }
    // A scroll asked for while the list was hidden (the panel still closed, the listing still
    // loading) is done when it shows.
    property int _bekleyenSatir: -1
    function kaydir(satir) {
        if (!liste.visible) {
            _bekleyenSatir = satir
            return
        }
        _bekleyenSatir = -1
        kaydirma.stop()
        liste.positionViewAtIndex(satir, ListView.Beginning)
        if (panel.rehber.secili >= 0)
            _icineAl(panel.rehber.secili)
    }
    // Scrolls, eased, just as far as makes the highlighted programme whole in view.
    function seciliGoster() {
        const i = panel.rehber.secili
        if (!liste.visible || i < 0 || i >= liste.count)
            return
        const onceki = liste.contentY
        kaydirma.stop()
        _icineAl(i)
        const hedef = liste.contentY
        if (hedef === onceki)
            return
        liste.contentY = onceki
        kaydirma.to = hedef
        kaydirma.start()
    }
    // Puts row `i` whole in view at once. Rows are as high as their texts, so the list's own
    // placing works from estimated heights near its ends; the row's real place corrects it.
    function _icineAl(i) {
        liste.positionViewAtIndex(i, ListView.Contain)
        const satir = liste.itemAtIndex(i)
        if (!satir)
            return
        if (satir.y + satir.height > liste.contentY + liste.height)
            liste.contentY = satir.y + satir.height - liste.height
        if (satir.y < liste.contentY)
            liste.contentY = satir.y
    }
    NumberAnimation {
        id: kaydirma
        objectName: "akisKaydirma"
        target: liste
        property: "contentY"
        duration: 120
        easing.type: Easing.OutCubic
    }

    Column {
        id: ust
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 * panel.s }
        spacing: 10 * panel.s

        Item {
            width: parent.width
            height: Math.max(baslik.height + altBaslik.height, kapat.height)
            Text {
                id: baslik
                anchors { left: parent.left; right: kapat.left; rightMargin: 8 }
                text: panel.kanalAdi
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 19 * panel.s
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: altBaslik
                anchors { left: parent.left; top: baslik.bottom }
                text: Dil.dil("Yayın akışı") + Dil.bos
                color: "#9A98A8"
                font.pixelSize: 12.5 * panel.s
            }
            ToolButton {
                id: kapat
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: "\u2715"
                focusPolicy: Qt.NoFocus
                ToolTip.visible: hovered
                ToolTip.delay: Tema.ipucuGecikme
                ToolTip.text: Dil.dil("Kapat (Esc)") + Dil.bos
                onClicked: panel.kapatIstendi()
            }
        }

        ListView {
            id: gunler
            objectName: "akisGunleri"
            width: parent.width
            height: 34 * panel.s
            // Its room is kept while there are no days, so the programme list below does not
            // move when they come.
            opacity: count > 0 ? 1 : 0
            orientation: ListView.Horizontal
            spacing: 8 * panel.s
            clip: true
            model: panel.rehber.gunEtiketleri
            delegate: Rectangle {
                required property int index
                required property string modelData
                readonly property bool secili: index === panel.rehber.gun
                height: gunler.height
                width: gunYazi.implicitWidth + 24 * panel.s
                radius: height / 2
                color: secili ? Tema.vurguKoyu : "transparent"
                border.width: 1
                border.color: secili ? Tema.vurgu : "#3A3260"
                Text {
                    id: gunYazi
                    anchors.centerIn: parent
                    text: modelData
                    color: "white"
                    font.bold: parent.secili
                    font.pixelSize: 13 * panel.s
                }
                TapHandler {
                    onTapped: {
                        panel.rehber.gunSec(index)
                        panel.odakIstendi()
                    }
                }
            }
        }
    }

    Item {
        id: govde
        anchors { left: parent.left; right: parent.right; top: ust.bottom; bottom: ipucu.top; topMargin: 10 * panel.s; bottomMargin: 8 * panel.s }

        BusyIndicator {
            anchors.centerIn: parent
            running: panel.rehber.yukleniyor
            visible: running
        }
        Text {
            objectName: "akisBos"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 * panel.s }
            visible: !panel.rehber.yukleniyor && liste.count === 0
            text: Dil.dil("Bu kanal için yayın akışı bilgisi yok.") + Dil.bos
            color: "#9A98A8"
            font.pixelSize: 14 * panel.s
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        ListView {
            id: liste
            objectName: "akisListesi"
            anchors.fill: parent
            anchors.leftMargin: 8 * panel.s
            anchors.rightMargin: 8 * panel.s
            visible: !panel.rehber.yukleniyor && count > 0
            clip: true
            spacing: 4 * panel.s
            boundsBehavior: Flickable.StopAtBounds
            model: panel.rehber.programlar
            onVisibleChanged: if (visible && panel._bekleyenSatir >= 0) Qt.callLater(panel.kaydir, panel._bekleyenSatir)
            // A new height (the window resized) keeps the highlighted programme in view.
            onHeightChanged: if (visible && panel.rehber.secili >= 0) Qt.callLater(panel._icineAl, panel.rehber.secili)
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                id: program
                required property int index
                required property string saat
                required property string ad
                required property string aciklama
                required property bool simdiki
                required property bool bitti
                required property real ilerleme
                readonly property bool secili: index === panel.rehber.secili
                width: liste.width
                height: Math.max(54 * panel.s, yazilar.implicitHeight + 16 * panel.s)
                radius: 8
                color: program.simdiki ? "#407B6CFF" : "transparent"
                // The highlight: a white ring, clear on the running programme's tint too.
                border.width: program.secili ? 2 : program.simdiki ? 1 : 0
                border.color: program.secili ? "white" : Tema.vurgu
                Text {
                    id: saatYazi
                    opacity: program.bitti ? 0.5 : 1
                    x: 8 * panel.s
                    y: 8 * panel.s
                    width: 104 * panel.s - 8 * panel.s
                    text: program.saat
                    color: program.simdiki ? "#FFC247" : "#C9C6D6"
                    font.bold: program.simdiki
                    font.pixelSize: 13 * panel.s
                    // "00:00 – 00:00" in bold is wider than the column at some scales: it shrinks.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
                Column {
                    id: yazilar
                    opacity: program.bitti ? 0.5 : 1
                    x: 104 * panel.s
                    y: 8 * panel.s
                    width: parent.width - x - 8 * panel.s
                    spacing: 3 * panel.s
                    Text {
                        width: parent.width
                        text: program.ad
                        textFormat: Text.PlainText
                        color: "white"
                        font.weight: Font.DemiBold
                        font.pixelSize: 14.5 * panel.s
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        visible: program.aciklama !== ""
                        text: program.aciklama
                        textFormat: Text.PlainText
                        color: "#9A98A8"
                        font.pixelSize: 12.5 * panel.s
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        visible: program.simdiki
                        width: parent.width
                        height: 3
                        radius: 1.5
                        color: "#33FFFFFF"
                        Rectangle {
                            width: parent.width * program.ilerleme
                            height: parent.height
                            radius: 1.5
                            color: Tema.vurgu
                        }
                    }
                }
            }
        }
    }

    Text {
        id: ipucu
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 * panel.s }
        text: Dil.dil("← → gün   ↑ ↓ kaydır   Esc kapat") + Dil.bos
        color: "#7D7A8C"
        font.pixelSize: 11.5 * panel.s
        horizontalAlignment: Text.AlignHCenter
    }
}
