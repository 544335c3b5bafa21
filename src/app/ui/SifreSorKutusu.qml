import QtQuick
import QtQuick.Controls
import Velmora

// The password prompt the root view shows while SifreKutusu holds one: a title, one or two
// masked digit fields, the error line, "Vazgeç" and "Tamam". Closing it any other way cancels.
// The root view loads this file when the first question comes; the dialog sits in an item so
// the loader has one to hold.
Item {
    Diyalog {
        id: kutu
        objectName: "sifreSor"
        readonly property SifreSor soru: SifreKutusu.soru
        parent: Overlay.overlay
        anchors.centerIn: parent
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 22
        onClosed: if (kutu.soru) kutu.soru.vazgec()

        component Alan: TextField {
            id: alan
            width: 300
            font.pixelSize: 16
            color: Tema.metin
            placeholderTextColor: Tema.formIpucu
            echoMode: TextInput.Password
            passwordCharacter: "\u2022"
            maximumLength: kutu.soru ? kutu.soru.enFazla : 8
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            background: Rectangle {
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.08)
                border.width: alan.activeFocus ? 2 : 1
                border.color: alan.activeFocus ? Tema.vurgu : Qt.rgba(1, 1, 1, 0.2)
            }
            Keys.onReturnPressed: if (kutu.soru) kutu.soru._tamam()
            Keys.onEnterPressed: if (kutu.soru) kutu.soru._tamam()
        }

        contentItem: Column {
            spacing: 12
            Text {
                text: kutu.soru ? kutu.soru.baslik : ""
                color: Tema.metin
                font.pixelSize: 17
                font.bold: true
                textFormat: Text.PlainText
            }
            Alan {
                id: birinci
                objectName: "sifreAlani"
                placeholderText: (Dil.surum, Dil.dil("Şifre"))
                text: kutu.soru ? kutu.soru.alan1 : ""
                onTextEdited: if (kutu.soru) kutu.soru.alan1 = text
            }
            Alan {
                id: ikinci
                objectName: "sifreTekrarAlani"
                visible: kutu.soru !== null && kutu.soru.yeni
                placeholderText: (Dil.surum, Dil.dil("Şifre (tekrar)"))
                text: kutu.soru ? kutu.soru.alan2 : ""
                onTextEdited: if (kutu.soru) kutu.soru.alan2 = text
            }
            Text {
                objectName: "sifreHatasi"
                visible: text !== ""
                width: 300
                text: kutu.soru ? kutu.soru.hata : ""
                color: "#2FD0FF"
                font.pixelSize: 14
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Row {
                anchors.right: parent.right
                spacing: 12
                IkinciDugme {
                    objectName: "vazgecDugmesi"
                    yazi: (Dil.surum, Dil.dil("Vazgeç"))
                    onBasildi: { if (kutu.soru) kutu.soru.vazgec() }
                }
                KirmiziDugme {
                    objectName: "tamamDugmesi"
                    yazi: (Dil.surum, Dil.dil("Tamam"))
                    boyut: 15
                    onBasildi: { if (kutu.soru) kutu.soru._tamam() }
                }
            }
        }

        onSoruChanged: {
            if (kutu.soru)
                kutu.open()
            else
                kutu.close()
        }
        onOpened: birinci.forceActiveFocus()
        // Made while a question is already open.
        Component.onCompleted: if (kutu.soru) kutu.open()
    }
}
