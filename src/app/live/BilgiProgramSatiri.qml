import QtQuick
import Velmora

// The information box's programme line: "Şimdi" and "Sonra" with their start times and titles,
// or "Program bilgisi yok", and the current programme's progress under it.
Column {
    id: satir
    objectName: "bilgiProgramSatiri"
    required property YayinAkisi rehber
    property real s: 1
    readonly property var bilgi: rehber.bilgi
    spacing: 5 * s

    Row {
        width: satir.width
        spacing: 0
        clip: true
        Text {
            visible: !satir.bilgi.var
            text: Dil.dil("Program bilgisi yok") + Dil.bos
            color: "#9A98A8"
            font.pixelSize: 14 * satir.s
        }
        Text {
            visible: satir.bilgi.var === true
            text: Dil.dil("Şimdi ") + Dil.bos
            color: "#FFC247"
            font.bold: true
            font.pixelSize: 14 * satir.s
        }
        Text {
            id: simdi
            visible: satir.bilgi.var === true
            text: satir.bilgi.var ? satir.bilgi.simdiSaat + " " + satir.bilgi.simdiAd : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 14 * satir.s
            elide: Text.ElideRight
            width: Math.min(implicitWidth, satir.width * (satir.bilgi.sonrakiVar ? 0.5 : 0.85))
        }
        Text {
            visible: satir.bilgi.sonrakiVar === true
            text: "   ·   "
            color: "#9A98A8"
            font.pixelSize: 14 * satir.s
        }
        Text {
            visible: satir.bilgi.sonrakiVar === true
            text: Dil.dil("Sonra ") + Dil.bos
            color: "#FFC247"
            font.bold: true
            font.pixelSize: 14 * satir.s
        }
        Text {
            visible: satir.bilgi.sonrakiVar === true
            text: satir.bilgi.sonrakiVar ? satir.bilgi.sonrakiSaat + " " + satir.bilgi.sonrakiAd : ""
            textFormat: Text.PlainText
            color: "#D8D6E2"
            font.pixelSize: 14 * satir.s
            elide: Text.ElideRight
            width: Math.min(implicitWidth, satir.width * 0.35)
        }
    }
    Rectangle {
        visible: satir.bilgi.var === true
        width: satir.width
        height: 3
        radius: 1.5
        color: "#33FFFFFF"
        Rectangle {
            width: parent.width * (satir.bilgi.ilerleme || 0)
            height: parent.height
            radius: 1.5
            color: Tema.vurgu
        }
    }
}
