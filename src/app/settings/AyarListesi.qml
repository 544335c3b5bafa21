import QtQuick
import QtQuick.Controls
import Velmora

// The scrolling column a settings tab lays its rows in.
Flickable {
    id: liste
    default property alias icerik: sutun.data
    property real olcek: 1
    clip: true
    // Room around the rows for the focus rings drawn just outside the controls.
    topMargin: 6
    bottomMargin: 6
    leftMargin: 6
    contentHeight: sutun.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: liste.contentHeight > liste.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
    Column {
        id: sutun
        width: liste.width - 6 - 12 * liste.olcek
    }
}
