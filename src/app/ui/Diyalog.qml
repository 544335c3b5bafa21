import QtQuick
import QtQuick.Controls
import Velmora

// A modal dialog in the theme. When it closes (an answer, Escape, a click outside where allowed)
// the keyboard focus goes back to the item that had it when the dialog opened, unless a control
// outside the dialog took the focus meanwhile (a page the answer opened): that one keeps it.
Dialog {
    id: diyalog
    property Item _onceki: null

    modal: true
    padding: 24
    background: Rectangle { color: Tema.diyalogZemin; radius: 8 }

    // Whether the focused item `oge` is a control outside the dialog that took the focus: neither
    // the dialog's own, nor where the focus rests when a pop-up closes (the overlay, the window, an
    // item holding the one to return to), nor hidden.
    function _baskasiAldi(oge) {
        if (!oge || oge === _onceki || oge === Overlay.overlay || !oge.visible)
            return false
        for (let o = oge; o; o = o.parent)
            if (o === diyalog.contentItem)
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
