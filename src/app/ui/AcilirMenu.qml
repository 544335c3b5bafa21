import QtQuick
import QtQuick.Controls
import Velmora

// A pop-up menu in the theme. When it closes, chosen or dismissed, the keyboard focus goes back
// to the item that had it when the menu opened, unless a control outside the menu took the
// focus meanwhile (a page the choice opened): that one keeps it.
Menu {
    id: menu
    property Item _onceki: null

    font.pixelSize: Tema.menuYaziBoyu
    background: Rectangle { implicitWidth: 220; color: Tema.menuZemin; radius: 6 }

    // As in Diyalog: whether the focused item `oge` is a control outside the menu that took it.
    function _baskasiAldi(oge) {
        if (!oge || oge === _onceki || oge === Overlay.overlay || !oge.visible)
            return false
        for (let o = oge; o; o = o.parent)
            if (o === menu.contentItem)
                return false
        for (let o = _onceki; o; o = o.parent)
            if (o === oge)
                return false
        return true
    }

    onAboutToShow: _onceki = Odak.odaktaki(parent)
    onClosed: {
        if (!_baskasiAldi(Odak.odaktaki(_onceki)))
            Odak.geriVer(_onceki)
        _onceki = null
    }
}
