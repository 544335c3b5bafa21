import QtQuick
import QtQuick.Controls
import Velmora

// The update view: the installed version, the check's result, the offer with its size, and the
// download's progress in place of the buttons. It checks as soon as it is shown.
FocusScope {
    id: kok
    objectName: "guncellePaneli"
    // The scale factor: the settings screen's own, 1.0 in the update window.
    property real s: 1.0
    readonly property GuncellePaneli panel: durum

    implicitWidth: sutun.implicitWidth
    implicitHeight: sutun.implicitHeight

    GuncellePaneli { id: durum }
    Component.onCompleted: durum.ac()

    // When the buttons come back (or the offer appears), the keyboard finds one of them.
    function _odakla() {
        if (!kok.activeFocus || durum.indiriliyor)
            return
        if (durum.yeniVar)
            indirDugmesi.forceActiveFocus()
        else if (!denetleDugmesi.activeFocus)
            denetleDugmesi.forceActiveFocus()
    }
    Connections {
        target: durum
        function onDenetimBitti() { Qt.callLater(kok._odakla) }
        function onIndirmeBitti() { Qt.callLater(kok._odakla) }
    }
    onActiveFocusChanged: if (activeFocus && !dugmeler.activeFocus) Qt.callLater(kok._odakla)

    Column {
        id: sutun
        width: kok.width
        spacing: 14 * kok.s

        Text {
            text: Dil.dil("Güncelleme") + Dil.bos
            color: Tema.metin
            font.bold: true
            font.pixelSize: 20 * kok.s
            textFormat: Text.PlainText
        }

        Text {
            objectName: "kuruluSurum"
            text: durum.kuruluYazisi
            color: Tema.solukYazi
            font.pixelSize: 14.5 * kok.s
            textFormat: Text.PlainText
        }

        Row {
            visible: durum.denetleniyor
            spacing: 10 * kok.s
            YuklemeHalkasi {
                objectName: "denetimHalkasi"
                olcek: 0.45 * kok.s
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: Dil.dil("Denetleniyor…") + Dil.bos
                color: Tema.metin
                font.pixelSize: 14.5 * kok.s
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Text {
            objectName: "sonucYazisi"
            visible: !durum.denetleniyor && durum.sonuc !== ""
            width: sutun.width
            text: durum.sonuc
            color: durum.yeniVar ? Tema.olumluYazi : Tema.metin
            font.bold: true
            font.pixelSize: 15 * kok.s
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        Flow {
            id: dugmeler
            visible: !durum.indiriliyor
            width: sutun.width
            spacing: 12 * kok.s

            KirmiziDugme {
                id: indirDugmesi
                objectName: "indirDugmesi"
                visible: durum.yeniVar
                yazi: durum.indirYazisi
                boyut: 15 * kok.s
                onBasildi: durum._indirKur()
            }
            KirmiziDugme {
                id: denetleDugmesi
                objectName: "denetleDugmesi"
                yazi: Dil.dil("Güncellemeleri denetle") + Dil.bos
                boyut: 15 * kok.s
                onBasildi: durum._denetle()
            }
        }

        Column {
            visible: durum.indiriliyor
            spacing: 8 * kok.s

            Rectangle {
                objectName: "indirmeCubugu"
                width: 380 * kok.s
                height: 8
                radius: 4
                color: Tema.ilerlemeZemin
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, durum.indirmeOrani))
                    height: parent.height
                    radius: 4
                    color: Tema.vurgu
                }
            }
            Text {
                objectName: "indirmeYazisi"
                text: durum.indirmeYazisi
                color: Tema.metin
                font.pixelSize: 14.5 * kok.s
                textFormat: Text.PlainText
            }
        }
    }
}
