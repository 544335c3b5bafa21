import QtQuick
import QtQuick.Controls

// The root view: the one navigator of the application.
Item {
    id: kok

    Rectangle { anchors.fill: parent; color: "black" }

    StackView {
        id: gezgin
        anchors.fill: parent
        initialItem: Acilis {}
    }
}
