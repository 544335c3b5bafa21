import QtQuick
import Velmora

// A channel or station logo in a square; the application logo when there is no picture or it
// cannot be loaded.
Rectangle {
    id: kutu
    property string adres
    property real kenar: 40

    width: kenar
    height: kenar
    color: Tema.logoZemin
    radius: 3

    Image {
        id: resim
        anchors.fill: parent
        source: AgResim.adres(kutu.adres)
        sourceSize.width: 128
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
        smooth: true
        visible: status === Image.Ready
    }
    Image {
        anchors.fill: parent
        anchors.margins: kutu.kenar * 0.08
        source: Tema.logo
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: resim.status !== Image.Ready
    }
}
