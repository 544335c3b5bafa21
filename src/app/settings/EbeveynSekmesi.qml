import QtQuick
import Velmora

// The parental lock tab: the settings password and the adult content switch.
AyarListesi {
    id: sekme
    EbeveynAyarlari { id: ayar }

    AyarBaslik { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Ebeveyn kilidi")) }
    AyarEtiket {
        objectName: "sifreDurumu"
        width: parent.width
        olcek: sekme.olcek
        text: (Dil.surum, Dil.dil("Ayarlar şifresi: {0}", [Dil.dil(ayar.sifreVar ? "var" : "yok")]))
    }
    Aciklama { width: parent.width; olcek: sekme.olcek; text: (Dil.surum, Dil.dil("Şifre varsa Ayarlar açılırken ve yetişkin içerik açılırken sorulur.")) }
    Row {
        spacing: 12 * sekme.olcek
        topPadding: 4 * sekme.olcek
        KirmiziDugme {
            objectName: "sifreBelirle"
            boyut: 14 * sekme.olcek
            yazi: (Dil.surum, Dil.dil(ayar.sifreVar ? "Şifreyi değiştir" : "Şifre belirle"))
            onBasildi: ayar.sifreBelirle()
        }
        KirmiziDugme {
            objectName: "sifreKaldir"
            visible: ayar.sifreVar
            boyut: 14 * sekme.olcek
            yazi: (Dil.surum, Dil.dil("Şifreyi kaldır"))
            onBasildi: ayar.sifreKaldir()
        }
    }
    Item { width: 1; height: 22 * sekme.olcek }
    Anahtar {
        objectName: "yetiskin"
        width: parent.width
        olcek: sekme.olcek
        baslik: (Dil.surum, Dil.dil("Yetişkin içeriği göster"))
        aciklama: (Dil.surum, Dil.dil("Kapalıyken adında XXX / 18+ / Adult / Yetişkin geçen kategoriler Kanallar, Film, Dizi ve Radyo'da gizlenir."))
        deger: ayar.yetiskin
        onDegisti: (yeni) => ayar.yetiskinYaz(yeni)
    }
}
