import QtQuick
import QtQuick.Controls
import Velmora

// The account tab: membership and application information, and the account change.
AyarListesi {
    id: sekme
    HesapAyarlari { id: hesap }

    // A two-column table; the values can be selected and copied.
    component Tablo: Column {
        id: tablo
        property var satirlar: []
        width: parent.width
        Repeater {
            model: tablo.satirlar
            delegate: Row {
                required property var modelData
                Text {
                    width: 190 * sekme.olcek
                    padding: 8 * sekme.olcek
                    text: modelData[0]
                    color: Tema.metin
                    font.bold: true
                    font.pixelSize: 14.5 * sekme.olcek
                    textFormat: Text.PlainText
                }
                TextEdit {
                    width: tablo.width - 190 * sekme.olcek
                    padding: 8 * sekme.olcek
                    text: modelData[1]
                    color: Tema.metin
                    font.bold: true
                    font.pixelSize: 14.5 * sekme.olcek
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    selectionColor: Tema.vurguKoyu
                }
            }
        }
    }

    AyarBaslik { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Üyelik Bilgisi")) }
    Tablo {
        objectName: "uyelik"
        satirlar: (Dil.surum, [[Dil.dil("Hesap İsmi:"), hesap.hesapIsmi],
                               [Dil.dil("Bitiş Tarihi:"), hesap.bitisTarihi],
                               [Dil.dil("Deneme:"), hesap.deneme]])
    }
    Item { width: 1; height: 12 * sekme.olcek }
    KirmiziDugme {
        objectName: "hesapDegistir"
        x: 8 * sekme.olcek
        boyut: 14 * sekme.olcek
        yazi: (Dil.surum, Dil.dil("Hesabı değiştir"))
        onBasildi: hesap.hesapDegistir()
    }
    Item { width: 1; height: 22 * sekme.olcek }
    AyarBaslik { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Uygulama Bilgisi")) }
    Tablo { objectName: "uygulama"; satirlar: (Dil.surum, [[Dil.dil("Versiyon:"), hesap.versiyon]]) }
}
