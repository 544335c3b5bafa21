import QtQuick
import QtQuick.Controls
import Velmora

// The control bar along the bottom of the full view. After each button the screen gets the keys.
Rectangle {
    id: cubuk
    required property CanliEkran ekran
    required property real s
    signal odakla()

    height: 52 * s
    gradient: Gradient {
        GradientStop { position: 0; color: "transparent" }
        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.8) }
    }

    component Dugme: AbstractButton {
        id: dugme
        property string simge
        property string ipucu
        property var eylem
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        implicitWidth: 36 * cubuk.s
        implicitHeight: 36 * cubuk.s
        onClicked: { dugme.eylem(); cubuk.odakla() }
        ToolTip.visible: hovered
        ToolTip.delay: Tema.ipucuGecikme
        ToolTip.text: ipucu
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        contentItem: Text {
            text: dugme.simge
            color: dugme.hovered ? Tema.vurgu : "white"
            font.pixelSize: 24 * cubuk.s
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Item {}
    }

    Row {
        anchors { left: parent.left; leftMargin: 16 * cubuk.s; verticalCenter: parent.verticalCenter }
        spacing: 6 * cubuk.s
        Dugme {
            objectName: "listeDugmesi"
            simge: "\u2630"
            ipucu: Dil.dil("Liste (Enter)") + Dil.bos
            eylem: () => cubuk.ekran._tamEkran(false)
        }
        Dugme {
            simge: "\u25C0\u25C0"
            ipucu: Dil.dil("Önceki kanal (PgUp)") + Dil.bos
            eylem: () => cubuk.ekran._kanalDegis(-1)
        }
        Dugme {
            simge: cubuk.ekran.oynatma.duraklatildi ? "\u25B6" : "\u275A\u275A"
            ipucu: Dil.dil("Duraklat (Space)") + Dil.bos
            eylem: () => cubuk.ekran.oynatDuraklat()
        }
        Dugme {
            simge: "\u25B6\u25B6"
            ipucu: Dil.dil("Sonraki kanal (PgDn)") + Dil.bos
            eylem: () => cubuk.ekran._kanalDegis(1)
        }
        Dugme {
            simge: "\u21C4"
            ipucu: Dil.dil("Önceki izlenen kanal (→ / R)") + Dil.bos
            eylem: () => cubuk.ekran._geriCagir()
        }
        Dugme {
            simge: "\u2637"
            ipucu: Dil.dil("Yayın akışı (G)") + Dil.bos
            eylem: () => cubuk.ekran._akisAc()
        }
        Dugme {
            readonly property bool acik: cubuk.ekran.oynatma.oynatici !== null && cubuk.ekran.oynatma.oynatici.ses > 0
            simge: acik ? "\u266A" : "\u2715\u266A"
            ipucu: Dil.dil("Sessiz (M)") + Dil.bos
            eylem: () => cubuk.ekran._sessiz()
        }
        Slider {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            from: 0
            to: 100
            focusPolicy: Qt.NoFocus
            value: cubuk.ekran.oynatma.oynatici ? Math.max(0, Math.min(100, cubuk.ekran.oynatma.oynatici.ses)) : 0
            onMoved: if (cubuk.ekran.oynatma.oynatici) cubuk.ekran.oynatma.oynatici.sesAyarla(value)
            onPressedChanged: if (!pressed) cubuk.odakla()
        }
    }
    Dugme {
        anchors { right: parent.right; rightMargin: 16 * cubuk.s; verticalCenter: parent.verticalCenter }
        simge: "\u2750"
        ipucu: Dil.dil("Tam ekrandan çık (F)") + Dil.bos
        eylem: () => cubuk.ekran._tamEkran(!cubuk.ekran.tamGorunum)
    }
}
