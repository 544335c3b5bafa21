import QtQuick
import QtQuick.Controls
import Velmora

// A pop-up menu in the theme. When it closes, chosen or dismissed, the keyboard focus goes back
// to the item that had it when the menu opened.
Menu {
    id: menu
    property Item _onceki: null

    font.pixelSize: Tema.menuYaziBoyu
    background: Rectangle { implicitWidth: 220; color: Tema.menuZemin; radius: 6 }

    onAboutToShow: _onceki = Odak.odaktaki(parent)
    onClosed: {
        Odak.geriVer(_onceki)
        _onceki = null
    }
}
