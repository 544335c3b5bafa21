import QtQuick
import QtQuick.Shapes

// The radio screen's symbols, drawn: "oynat", "dur", "onceki", "sonraki", "ses", "sessiz".
Item {
    id: simge
    property string ad: "oynat"
    property color renk: "white"
    property real boy: 24

    width: boy
    height: boy

    Shape {
        anchors.fill: parent
        // The triangles of play, previous and next, each its own path.
        ShapePath {
            id: oynatYol
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: simge.ad === "oynat" ? simge.renk : "transparent"
            startX: simge.boy * 0.22; startY: simge.boy * 0.12
            PathLine { x: simge.boy * 0.86; y: simge.boy * 0.5 }
            PathLine { x: simge.boy * 0.22; y: simge.boy * 0.88 }
            PathLine { x: simge.boy * 0.22; y: simge.boy * 0.12 }
        }
        ShapePath {
            id: oncekiYol
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: simge.ad === "onceki" ? simge.renk : "transparent"
            startX: simge.boy * 0.86; startY: simge.boy * 0.12
            PathLine { x: simge.boy * 0.30; y: simge.boy * 0.5 }
            PathLine { x: simge.boy * 0.86; y: simge.boy * 0.88 }
            PathLine { x: simge.boy * 0.86; y: simge.boy * 0.12 }
        }
        ShapePath {
            id: sonrakiYol
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: simge.ad === "sonraki" ? simge.renk : "transparent"
            startX: simge.boy * 0.14; startY: simge.boy * 0.12
            PathLine { x: simge.boy * 0.70; y: simge.boy * 0.5 }
            PathLine { x: simge.boy * 0.14; y: simge.boy * 0.88 }
            PathLine { x: simge.boy * 0.14; y: simge.boy * 0.12 }
        }
        // The speaker of "ses" and "sessiz".
        ShapePath {
            id: hoparlor
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: (simge.ad === "ses" || simge.ad === "sessiz") ? simge.renk : "transparent"
            startX: simge.boy * 0.08; startY: simge.boy * 0.36
            PathLine { x: simge.boy * 0.28; y: simge.boy * 0.36 }
            PathLine { x: simge.boy * 0.52; y: simge.boy * 0.14 }
            PathLine { x: simge.boy * 0.52; y: simge.boy * 0.86 }
            PathLine { x: simge.boy * 0.28; y: simge.boy * 0.64 }
            PathLine { x: simge.boy * 0.08; y: simge.boy * 0.64 }
            PathLine { x: simge.boy * 0.08; y: simge.boy * 0.36 }
        }
        // Sound waves.
        ShapePath {
            id: dalga
            strokeWidth: simge.boy * 0.08
            strokeColor: simge.ad === "ses" ? simge.renk : "transparent"
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: simge.boy * 0.66; startY: simge.boy * 0.32
            PathArc { x: simge.boy * 0.66; y: simge.boy * 0.68; radiusX: simge.boy * 0.22; radiusY: simge.boy * 0.22 }
            PathMove { x: simge.boy * 0.76; y: simge.boy * 0.18 }
            PathArc { x: simge.boy * 0.76; y: simge.boy * 0.82; radiusX: simge.boy * 0.36; radiusY: simge.boy * 0.36 }
        }
        // The cross of "sessiz".
        ShapePath {
            id: carpi
            strokeWidth: simge.boy * 0.09
            strokeColor: simge.ad === "sessiz" ? simge.renk : "transparent"
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: simge.boy * 0.64; startY: simge.boy * 0.36
            PathLine { x: simge.boy * 0.92; y: simge.boy * 0.64 }
            PathMove { x: simge.boy * 0.92; y: simge.boy * 0.36 }
            PathLine { x: simge.boy * 0.64; y: simge.boy * 0.64 }
        }
    }
    // The bars of "dur", "onceki" and "sonraki".
    Rectangle {
        visible: simge.ad === "dur"
        x: simge.boy * 0.2; y: simge.boy * 0.14
        width: simge.boy * 0.2; height: simge.boy * 0.72
        radius: simge.boy * 0.04
        color: simge.renk
    }
    Rectangle {
        visible: simge.ad === "dur" || simge.ad === "onceki" || simge.ad === "sonraki"
        x: simge.ad === "dur" ? simge.boy * 0.6 : (simge.ad === "onceki" ? simge.boy * 0.14 : simge.boy * 0.72)
        y: simge.boy * 0.14
        width: simge.ad === "dur" ? simge.boy * 0.2 : simge.boy * 0.14
        height: simge.boy * 0.72
        radius: simge.boy * 0.04
        color: simge.renk
    }
}
