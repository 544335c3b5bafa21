import QtQuick
import QtQuick.Controls
import Velmora

// A panel message over whatever page is shown. Escape and clicks outside do not close it; only
// "OKUDUM" does, as an acknowledgement. The mouse back button closes it unacknowledged, as it
// would close a page.
ModalPencere {
    id: kok
    objectName: "mesajPenceresi"
    required property string baslik
    required property string metin
    readonly property real s: Math.min(1.6, Math.max(0.8, width / 1280))

    odakOgesi: okudum
    perdeRengi: "#A6000000"
    yatayBosluk: 24 * kok.s
    dikeyBosluk: 20 * kok.s
    kutu.radius: 14
    kutu.color: "#1A1733"
    kutu.border.width: 1
    kutu.border.color: Tema.vurgu

    Column {
        id: icerik
        spacing: 16 * kok.s
        width: Math.min(560 * kok.s, Math.max(320 * kok.s, olcu.implicitWidth + 12))

        // Measures the message on one line for the width; not laid out.
        Text {
            id: olcu
            visible: false
            text: kok.metin
            textFormat: Text.PlainText
            font.pixelSize: 16 * kok.s
        }

        Row {
            spacing: 10 * kok.s
            width: parent.width
            Text {
                id: simge
                text: "\u2709"
                color: Tema.vurgu
                font.pixelSize: 22 * kok.s
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "mesajBasligi"
                width: parent.width - simge.width - parent.spacing
                text: kok.baslik
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 20 * kok.s
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Flickable {
            id: kaydirma
            width: parent.width
            height: Math.min(360 * kok.s, govde.implicitHeight)
            contentWidth: width
            contentHeight: govde.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: kaydirma.contentHeight > kaydirma.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            TextEdit {
                id: govde
                objectName: "mesajMetni"
                width: kaydirma.width
                text: kok.metin
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                wrapMode: TextEdit.Wrap
                color: "#E6E4F0"
                selectionColor: Tema.vurgu
                font.pixelSize: 16 * kok.s
            }
        }

        KirmiziDugme {
            id: okudum
            objectName: "okudum"
            anchors.horizontalCenter: parent.horizontalCenter
            yazi: Dil.dil("OKUDUM") + Dil.bos
            boyut: 15 * kok.s
            onBasildi: kok.kapi.kapat(true)
        }
    }
}
