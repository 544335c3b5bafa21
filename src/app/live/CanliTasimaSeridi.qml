import QtQuick
import QtQuick.Controls
import Velmora

// The move strip, shown in move mode: the highlighted channel, its place, the keys, and buttons
// for a step up, a step down and done. The buttons never take the keyboard focus.
Rectangle {
    id: serit
    required property CanliEkran ekran
    required property real s
    signal odakla()

    radius: 10 * s
    color: Qt.rgba(0.04, 0.04, 0.06, 0.94)
    border.width: 2
    border.color: Tema.vurgu
    width: satir.implicitWidth + 28 * s
    height: satir.implicitHeight + 16 * s

    component SeritDugme: TemelDugme {
        id: d
        property string simge
        property color renk
        focusPolicy: Qt.NoFocus
        implicitWidth: 34 * serit.s
        implicitHeight: 30 * serit.s
        contentItem: Text {
            text: d.simge
            color: "white"
            font.bold: true
            font.pixelSize: 15 * serit.s
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 6 * serit.s
            color: d.renk
            opacity: d.vurgu ? 1 : 0.8
        }
    }

    Row {
        id: satir
        anchors.centerIn: parent
        spacing: 10 * serit.s
        Text {
            objectName: "tasimaYazisi"
            anchors.verticalCenter: parent.verticalCenter
            text: Dil.dil("↕ {0}   {1} / {2}      ↑ ↓ taşı · Enter bitir",
                          [serit.ekran.listeler.kanalListe.ad(serit.ekran.listeler.kanalIndeks), serit.ekran.listeler.kanalIndeks + 1,
                           serit.ekran.listeler.kanalListe.sayi]) + Dil.bos
            color: "white"
            font.pixelSize: 14 * serit.s
            textFormat: Text.PlainText
        }
        SeritDugme {
            objectName: "tasiYukari"
            simge: "\u25B2"
            renk: Tema.vurgu
            onBasildi: { serit.ekran._tasi(-1); serit.odakla() }
        }
        SeritDugme {
            objectName: "tasiAsagi"
            simge: "\u25BC"
            renk: Tema.vurgu
            onBasildi: { serit.ekran._tasi(1); serit.odakla() }
        }
        SeritDugme {
            objectName: "tasiBitir"
            simge: "\u2713"
            renk: "#2E9D3A"
            onBasildi: { serit.ekran._tasiBitir(); serit.odakla() }
        }
    }
}
