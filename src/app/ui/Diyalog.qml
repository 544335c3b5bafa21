import QtQuick
import QtQuick.Controls
import Velmora

// A modal dialog in the theme. When it closes (an answer, Escape, a click outside where allowed)
// the keyboard focus goes back to the item that had it when the dialog opened.
Dialog {
    id: diyalog
    property Item _onceki: null

    modal: true
    padding: 24
    background: Rectangle { color: Tema.diyalogZemin; radius: 8 }

    onAboutToShow: _onceki = Odak.odaktaki(parent)
    onClosed: {
        Odak.geriVer(_onceki)
        _onceki = null
    }
}
