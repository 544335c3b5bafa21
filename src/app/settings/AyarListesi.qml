import QtQuick
import QtQuick.Controls
import Velmora

// The scrolling column a settings tab lays its rows in.
Flickable {
    id: liste
    default property alias icerik: sutun.data
    property real olcek: 1
    clip: true
    contentHeight: sutun.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: liste.contentHeight > liste.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
    Column {
        id: sutun
        width: liste.width - 12 * liste.olcek
    }
}
