import QtQuick
import QtQuick.Templates as T
import Velmora

// The base of the shared controls. Highlighted (`vurgu`) by the keyboard focus or the pointer,
// the last of these events winning; a click, Enter or Space emits `basildi`; the arrow keys move
// the focus to the nearest control in that direction; hand pointer; the tooltip `ipucu` appears
// after the theme's delay. A control that must not take the focus sets `focusPolicy: Qt.NoFocus`
// (its highlight then follows the pointer alone). With `odakHalkasi` the control draws the shared
// focus ring (OdakHalkasi) while it has the keyboard focus, whatever the pointer did since.
// Built on the templates alone, not the styled controls: the splash shows these buttons, and the
// start-up would otherwise wait for the whole controls module to load. The tooltip loads it the
// first time one is shown.
T.AbstractButton {
    id: dugme
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    property bool vurgu: false
    // Take the keyboard focus when first shown.
    property bool otoOdak: false
    // Shown while the pointer rests over the control; empty = none.
    property string ipucu: ""
    // Draw the shared focus ring; the corner radius it follows.
    property bool odakHalkasi: false
    property real odakYaricap: 6

    signal basildi()

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0

    onHoveredChanged: vurgu = hovered
    onActiveFocusChanged: vurgu = activeFocus
    onClicked: basildi()
    Keys.onReturnPressed: dugme.clicked()
    Keys.onEnterPressed: dugme.clicked()
    Keys.onPressed: (olay) => { olay.accepted = Odak.git(dugme, olay.key) }
    Component.onCompleted: if (otoOdak) forceActiveFocus()

    T.ToolTip.visible: hovered && ipucu !== ""
    T.ToolTip.delay: Tema.ipucuGecikme
    T.ToolTip.text: ipucu

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Loader {
        active: dugme.odakHalkasi && dugme.activeFocus
        z: 100
        sourceComponent: OdakHalkasi { hedef: dugme; yaricap: dugme.odakYaricap }
    }
}
