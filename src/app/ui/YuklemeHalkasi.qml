import QtQuick
import QtQuick.Controls
import Velmora

// The violet progress ring of the film and series pages.
BusyIndicator {
    property real olcek: 1
    implicitWidth: 48 * olcek
    implicitHeight: 48 * olcek
    running: visible
    palette.dark: Tema.vurgu
}
