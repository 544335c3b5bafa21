import QtQuick
import Velmora

// The application's own title bar: drag to move, double click to maximise or restore, and the
// minimise, maximise/restore and close buttons. The buttons never take the keyboard focus.
Rectangle {
    id: cubuk
    height: 32
    color: Tema.baslikZemin

    component Dugme: Item {
        id: dugme
        property string etiket
        property bool kirmizi: false
        signal tiklandi()
        default property alias sembol: sembolKap.data

        width: 46
        height: parent ? parent.height : 0
        Accessible.role: Accessible.Button
        Accessible.name: etiket
        Accessible.onPressAction: dugme.tiklandi()

        Rectangle {
            anchors.fill: parent
            color: dugme.kirmizi ? Tema.baslikKapat : Tema.baslikUzeri
            opacity: alan.containsMouse ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
        Item {
            id: sembolKap
            anchors.centerIn: parent
            width: 16
            height: 16
        }
        MouseArea {
            id: alan
            anchors.fill: parent
            hoverEnabled: true
            onClicked: dugme.tiklandi()
        }
    }

    // The drag area takes what the buttons leave.
    Item {
        id: tutamak
        anchors { left: parent.left; right: dugmeler.left; top: parent.top; bottom: parent.bottom }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: Tema.simge
                sourceSize.width: 36
                smooth: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Velmora Player"
                color: Tema.baslikYazi
                font.pixelSize: 13
                textFormat: Text.PlainText
            }
        }
        DragHandler {
            target: null
            onActiveChanged: if (active) Pencere.surukle()
        }
        TapHandler {
            onDoubleTapped: Pencere.buyutDegistir()
        }
    }

    Row {
        id: dugmeler
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }

        Dugme {
            objectName: "kucultDugmesi"
            etiket: Dil.dil("Küçült") + Dil.bos
            onTiklandi: Pencere.kucult()
            Rectangle { anchors.centerIn: parent; width: 11; height: 1; color: Tema.baslikSimge }
        }
        Dugme {
            objectName: "buyutDugmesi"
            etiket: (Pencere.buyuk ? Dil.dil("Önceki boyut") : Dil.dil("Ekranı kapla")) + Dil.bos
            onTiklandi: Pencere.buyutDegistir()
            // One square, or two overlapping squares while maximised.
            Rectangle {
                visible: !Pencere.buyuk
                anchors.centerIn: parent
                width: 10; height: 10
                color: Tema.saydam; border.color: Tema.baslikSimge; border.width: 1
            }
            Item {
                visible: Pencere.buyuk
                anchors.centerIn: parent
                width: 10; height: 10
                Rectangle { x: 2; y: -2; width: 8; height: 8; color: Tema.saydam; border.color: Tema.baslikSimge; border.width: 1 }
                Rectangle { x: 0; y: 0; width: 8; height: 8; color: Tema.baslikZemin; border.color: Tema.baslikSimge; border.width: 1 }
            }
        }
        Dugme {
            objectName: "kapatDugmesi"
            etiket: Dil.dil("Kapat") + Dil.bos
            kirmizi: true
            onTiklandi: Pencere.kapat()
            Rectangle { anchors.centerIn: parent; width: 14; height: 1; rotation: 45; color: Tema.baslikSimge; antialiasing: true }
            Rectangle { anchors.centerIn: parent; width: 14; height: 1; rotation: -45; color: Tema.baslikSimge; antialiasing: true }
        }
    }
}
