import QtQuick

// Tells a single tap from a double tap: `tek` comes only when no second tap follows within the
// system's double-click interval, so a double tap never runs the single-tap action first.
TapHandler {
    id: dokunma
    signal tek()
    signal cift()

    gesturePolicy: TapHandler.ReleaseWithinBounds
    onTapped: (nokta, dugme) => {
        if (dokunma.tapCount >= 2) {
            bekleyen.stop()
            dokunma.cift()
        } else {
            bekleyen.restart()
        }
    }
    property Timer bekleyen: Timer {
        interval: Qt.styleHints.mouseDoubleClickInterval
        onTriggered: dokunma.tek()
    }
}
