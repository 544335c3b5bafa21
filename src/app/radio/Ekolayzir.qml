import QtQuick

// Three bars moving while a station plays.
Row {
    id: ekolayzir
    property color renk: "white"
    property real boy: 18
    property bool hareketli: true

    spacing: boy * 0.12
    height: boy

    Repeater {
        model: [0.55, 1.0, 0.75]
        delegate: Item {
            id: cubuk
            required property real modelData
            required property int index
            width: ekolayzir.boy * 0.22
            height: ekolayzir.boy
            Rectangle {
                id: dolgu
                anchors.bottom: parent.bottom
                width: parent.width
                radius: width * 0.3
                color: ekolayzir.renk
                height: ekolayzir.boy * cubuk.modelData
                SequentialAnimation on height {
                    running: ekolayzir.hareketli && ekolayzir.visible
                    loops: Animation.Infinite
                    NumberAnimation { to: ekolayzir.boy * (0.25 + 0.1 * cubuk.index); duration: 260 + 90 * cubuk.index; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: ekolayzir.boy * cubuk.modelData; duration: 300 + 70 * cubuk.index; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
