import QtQuick
import Velmora

// The player tab: stream format, picture fit, buffer, hardware decoding.
AyarListesi {
    id: sekme
    OynaticiAyarlari { id: ayar }

    AyarBaslik { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Oynatıcı")) }
    Aciklama { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Değişiklikler bir sonraki açılan kanal / filmde geçerli olur.")) }

    AyarEtiket { width: parent.width; olcek: sekme.olcek; topPadding: 10 * sekme.olcek; text: (Dil.surum, Dil.dil("Canlı yayın biçimi")) }
    Secenekler { objectName: "bicimler"; width: parent.width; olcek: sekme.olcek; secenekler: ayar.bicimler; secili: ayar.bicim; onSecildi: (deger) => ayar.bicimSec(deger) }
    Aciklama { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Kanallar donuyor ya da açılmıyorsa diğer biçimi deneyin.")) }

    AyarEtiket { width: parent.width; olcek: sekme.olcek; topPadding: 10 * sekme.olcek; text: (Dil.surum, Dil.dil("Görüntü oranı")) }
    Secenekler { objectName: "oranlar"; width: parent.width; olcek: sekme.olcek; secenekler: ayar.oranlar; secili: ayar.oran; onSecildi: (deger) => ayar.oranSec(deger) }
    Aciklama { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("İzlerken O tuşuyla da değiştirilir.")) }

    AyarEtiket { width: parent.width; olcek: sekme.olcek; topPadding: 10 * sekme.olcek; text: (Dil.surum, Dil.dil("Tampon")) }
    Secenekler { objectName: "tamponlar"; width: parent.width; olcek: sekme.olcek; secenekler: ayar.tamponlar; secili: ayar.tampon; onSecildi: (deger) => ayar.tamponSec(deger) }
    Aciklama { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Bağlantı yavaşsa ve görüntü takılıyorsa yükseltin (daha çok bellek kullanır).")) }

    Item { width: 1; height: 8 * sekme.olcek }
    Anahtar {
        objectName: "donanim"
        width: parent.width
        olcek: sekme.olcek
        baslik: (Dil.surum, Dil.dil("Donanım hızlandırma"))
        aciklama: (Dil.surum, Dil.dil("Ekran kartıyla çözme. Siyah ekran, yeşil görüntü ya da takılma olursa kapatın."))
        deger: ayar.donanim
        onDegisti: (yeni) => ayar.donanimYaz(yeni)
    }
}
