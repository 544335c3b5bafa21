import QtQuick

// Clicks on the player's picture: `tek` comes only when no second click follows within the
// system's double-click interval, so a double click never runs the single click's action first.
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
