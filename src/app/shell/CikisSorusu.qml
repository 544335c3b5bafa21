import QtQuick
import QtQuick.Controls
import Velmora

// Home's exit question, "Uygulamadan çıkılsın mı?", with "Hayır" and "Evet": the focus starts on
// "Evet", and Escape answers no.
Diyalog {
    required property AnaEkran ekran
    objectName: "cikisSorusu"
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    onClosed: ekran.cikisCevap(false)
    onOpened: evet.forceActiveFocus()

    contentItem: Column {
        spacing: 20
        Text {
            text: Dil.dil("Uygulamadan çıkılsın mı?") + Dil.bos
            color: Tema.metin
            font.pixelSize: 17
            textFormat: Text.PlainText
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            IkinciDugme {
                objectName: "hayirDugmesi"
                yazi: Dil.dil("Hayır") + Dil.bos
                onBasildi: ekran.cikisCevap(false)
            }
            KirmiziDugme {
                id: evet
                objectName: "evetDugmesi"
                yazi: Dil.dil("Evet") + Dil.bos
                boyut: 15
                onBasildi: ekran.cikisCevap(true)
            }
        }
    }
}
