import QtQuick
import Velmora

// The keyboard focus ring of a shared control: a white line between two dark ones, drawn just
// outside the control, so it reads on dark panels, on light pictures and on the violet of a
// selected control alike. It follows the focus alone; the pointer's highlight is apart.
Rectangle {
    id: halka
    // The control whose focus it shows; the ring is shown while it has the keyboard focus.
    required property Item hedef
    // The corner radius of the control.
    property real yaricap: 6
    readonly property real kenar: 4

    objectName: "odakHalkasi"
    x: -kenar
    y: -kenar
    width: hedef.width + 2 * kenar
    height: hedef.height + 2 * kenar
    z: 100
    radius: yaricap + kenar
    color: "transparent"
    border.width: 1
    border.color: Qt.rgba(0, 0, 0, 0.75)
    visible: hedef.activeFocus

    Rectangle {
        anchors { fill: parent; margins: 1 }
        radius: halka.radius - 1
        color: "transparent"
        border.width: 2
        border.color: Tema.cerceve

        Rectangle {
            anchors { fill: parent; margins: 2 }
            radius: Math.max(0, parent.radius - 2)
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.75)
        }
    }
}
