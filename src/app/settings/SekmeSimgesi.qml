import QtQuick
import Velmora

// The small white icons of the settings tabs, drawn: "hesap" (a person in a circle), "liste",
// "oynat" (a play button in a circle), "kilit" (a padlock), "ayar" (sliders), "guncelle".
Item {
    id: simge
    property string tur
    property real boy: 18
    property color renk: Tema.metin
    readonly property real cizgi: Math.max(1.2, boy / 11)
    width: boy
    height: boy

    // A person in a circle.
    Item {
        anchors.fill: parent
        visible: simge.tur === "hesap"
        clip: true
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: simge.cizgi
            border.color: simge.renk
        }
        Rectangle {
            width: simge.boy * 0.34; height: width; radius: width / 2
            anchors.horizontalCenter: parent.horizontalCenter
            y: simge.boy * 0.2
            color: simge.renk
        }
        Item {
            anchors.fill: parent
            anchors.margins: simge.cizgi
            clip: true
            Rectangle {
                width: simge.boy * 0.62; height: simge.boy * 0.5; radius: width / 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: simge.boy * 0.58
                color: simge.renk
            }
        }
    }

    // A list: three lines with bullets.
    Repeater {
        model: simge.tur === "liste" ? 3 : 0
        delegate: Item {
            required property int index
            y: simge.boy * (0.18 + index * 0.3)
            width: simge.boy
            height: simge.cizgi * 1.4
            Rectangle { width: parent.height; height: width; radius: width / 2; color: simge.renk }
            Rectangle { x: simge.boy * 0.28; width: simge.boy * 0.72; height: parent.height; radius: height / 2; color: simge.renk }
        }
    }

    // A play button in a circle outline.
    Item {
        anchors.fill: parent
        visible: simge.tur === "oynat"
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: simge.cizgi
            border.color: simge.renk
        }
        Text {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: simge.boy * 0.05
            text: "\u25B6"
            color: simge.renk
            font.pixelSize: simge.boy * 0.5
            textFormat: Text.PlainText
        }
    }

    // A padlock: the shackle's outline above a solid body.
    Item {
        anchors.fill: parent
        visible: simge.tur === "kilit"
        Item {
            x: simge.boy * 0.24
            width: simge.boy * 0.52
            height: simge.boy * 0.46
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height * 2
                radius: width / 2
                color: "transparent"
                border.width: simge.cizgi * 1.1
                border.color: simge.renk
            }
        }
        Rectangle {
            x: simge.boy * 0.14
            y: simge.boy * 0.42
            width: simge.boy * 0.72
            height: simge.boy * 0.54
            radius: simge.boy * 0.08
            color: simge.renk
        }
    }

    // Sliders: three lines with their knobs at different places.
    Repeater {
        model: simge.tur === "ayar" ? [0.25, 0.7, 0.45] : []
        delegate: Item {
            required property real modelData
            required property int index
            y: simge.boy * (0.18 + index * 0.3) - simge.cizgi
            width: simge.boy
            height: simge.cizgi * 3
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: simge.cizgi; color: simge.renk }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: simge.boy * modelData - width / 2
                width: simge.cizgi * 3.2; height: width; radius: width / 2
                color: simge.renk
            }
        }
    }

    Text {
        anchors.centerIn: parent
        visible: simge.tur === "guncelle"
        text: "\u21BB"
        color: simge.renk
        font.pixelSize: simge.boy * 1.05
        font.bold: true
        textFormat: Text.PlainText
    }
}
