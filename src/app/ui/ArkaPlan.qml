import QtQuick
import Velmora

// The full-window background: black, the background picture covering it, the content on top.
Rectangle {
    default property alias icerik: kap.data
    color: Tema.sayfa

    Image {
        anchors.fill: parent
        source: Tema.arkaPlanResmi
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        smooth: true
        // The picture is a soft radial glow: decoded at a quarter of its 1280 x 760 pixels (the
        // decoder scales while decoding) and stretched smoothly by the GPU, it looks the same, and
        // the start-up converts and uploads a sixteenth of the pixels before the first frame.
        sourceSize: Qt.size(320, 190)
    }
    Item {
        id: kap
        anchors.fill: parent
    }
}
