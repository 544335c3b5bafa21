import QtQuick

// The radio screen's symbols, drawn: "oynat", "dur", "onceki", "sonraki", "ses", "sessiz".
Canvas {
    id: simge
    property string ad: "oynat"
    property color renk: "white"
    property real boy: 24

    width: boy
    height: boy
    antialiasing: true

    onAdChanged: requestPaint()
    onRenkChanged: requestPaint()
    onBoyChanged: requestPaint()

    onPaint: {
        const c = getContext("2d")
        const b = width
        c.reset()
        c.fillStyle = renk
        c.strokeStyle = renk
        c.lineCap = "round"
        const ucgen = (x0, x1) => {
            c.beginPath()
            c.moveTo(b * x0, b * 0.12)
            c.lineTo(b * x1, b * 0.5)
            c.lineTo(b * x0, b * 0.88)
            c.closePath()
            c.fill()
        }
        const cubuk = (x, w) => c.fillRect(b * x, b * 0.14, b * w, b * 0.72)
        if (ad === "oynat") {
            ucgen(0.22, 0.86)
        } else if (ad === "dur") {
            cubuk(0.2, 0.2)
            cubuk(0.6, 0.2)
        } else if (ad === "onceki") {
            cubuk(0.14, 0.14)
            ucgen(0.86, 0.30)
        } else if (ad === "sonraki") {
            ucgen(0.14, 0.70)
            cubuk(0.72, 0.14)
        } else if (ad === "ses" || ad === "sessiz") {
            c.beginPath()
            c.moveTo(b * 0.08, b * 0.36)
            c.lineTo(b * 0.28, b * 0.36)
            c.lineTo(b * 0.52, b * 0.14)
            c.lineTo(b * 0.52, b * 0.86)
            c.lineTo(b * 0.28, b * 0.64)
            c.lineTo(b * 0.08, b * 0.64)
            c.closePath()
            c.fill()
            c.beginPath()
            if (ad === "ses") {
                c.lineWidth = b * 0.08
                c.arc(b * 0.52, b * 0.5, b * 0.2, -Math.PI / 4, Math.PI / 4)
                c.moveTo(b * 0.52 + b * 0.34 * Math.cos(-Math.PI / 4), b * 0.5 + b * 0.34 * Math.sin(-Math.PI / 4))
                c.arc(b * 0.52, b * 0.5, b * 0.34, -Math.PI / 4, Math.PI / 4)
            } else {
                c.lineWidth = b * 0.09
                c.moveTo(b * 0.64, b * 0.36)
                c.lineTo(b * 0.92, b * 0.64)
                c.moveTo(b * 0.92, b * 0.36)
                c.lineTo(b * 0.64, b * 0.64)
            }
            c.stroke()
        }
    }
}
