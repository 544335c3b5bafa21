import QtQuick
import Velmora

ArkaPlan {
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2
        width: 360
        height: width * implicitHeight / Math.max(1, implicitWidth)
        source: Tema.logo
        fillMode: Image.PreserveAspectFit
    }
}
