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
    }
    Item {
        id: kap
        anchors.fill: parent
    }
}
