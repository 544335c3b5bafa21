import QtQuick
import QtQuick.Controls
import Velmora

// The general tab: language, start with the system, image cache, layout reset.
AyarListesi {
    id: sekme
    GenelAyarlari { id: ayar }

    AyarBaslik { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Genel")) }
    AyarEtiket { width: parent.width; olcek: sekme.olcek; text: ayar.dilEtiketi }
    Secenekler { objectName: "diller"; width: parent.width; olcek: sekme.olcek; secenekler: ayar.diller; secili: ayar.arayuzDili; onSecildi: (deger) => ayar.dilSec(deger) }

    Item { width: 1; height: 8 * sekme.olcek }
    Anahtar {
        objectName: "acilis"
        width: parent.width
        olcek: sekme.olcek
        baslik: (Dil.surum, Dil.dil("Windows açılışında başlat"))
        aciklama: (Dil.surum, Dil.dil("Bilgisayar açılınca Velmora Player kendiliğinden açılır."))
        deger: ayar.acilis
        onDegisti: (yeni) => ayar.acilisYaz(yeni)
    }

    AyarEtiket { width: parent.width; olcek: sekme.olcek; topPadding: 16 * sekme.olcek; text: (Dil.surum, Dil.dil("Resim önbelleği")) }
    Aciklama { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Afiş ve logolar yanlış / eski görünüyorsa temizleyin.")) }
    KirmiziDugme {
        objectName: "onbellekTemizle"
        boyut: 14 * sekme.olcek
        yazi: (Dil.surum, Dil.dil("Önbelleği temizle"))
        onBasildi: ayar.onbellekTemizle()
    }

    AyarEtiket { width: parent.width; olcek: sekme.olcek; topPadding: 16 * sekme.olcek; text: (Dil.surum, Dil.dil("Liste düzeni")) }
    Aciklama { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Kategori ve kanal sırası, gizlenen / silinen kanallar ve favoriler ilk haline döner.")) }
    KirmiziDugme {
        objectName: "duzenSifirla"
        boyut: 14 * sekme.olcek
        yazi: (Dil.surum, Dil.dil("Düzeni sıfırla"))
        onBasildi: ayar.duzenSifirla()
    }

    // The layout-reset confirmation: only "Evet" resets; it has the focus.
    Diyalog {
        id: onay
        objectName: "duzenOnayi"
        parent: Overlay.overlay
        anchors.centerIn: parent
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: ayar.onayCevap(false)
        contentItem: Column {
            spacing: 20
            Text {
                width: Math.min(implicitWidth, 460)
                text: (Dil.surum, Dil.dil("Kanal sırası, silinen kanallar ve favoriler sıfırlansın mı?"))
                color: Tema.metin
                font.pixelSize: 17
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Row {
                anchors.right: parent.right
                spacing: 12
                IkinciDugme {
                    yazi: (Dil.surum, Dil.dil("Hayır"))
                    onBasildi: ayar.onayCevap(false)
                }
                KirmiziDugme {
                    id: evet
                    objectName: "evetDugmesi"
                    yazi: (Dil.surum, Dil.dil("Evet"))
                    boyut: 15
                    onBasildi: ayar.onayCevap(true)
                }
            }
        }
        onOpened: evet.forceActiveFocus()
    }
    Connections {
        target: ayar
        function onOnayAcikChanged() {
            if (ayar.onayAcik)
                onay.open()
            else
                onay.close()
        }
    }
}
