// Editing the live TV lists without leaving the screen: move mode and dragging, deleting and
// bringing back channels, favourites, resetting a category's order, hiding a category, and the
// channel and category context menus. Every change goes through the layout store, which saves
// it before it returns.

#include "canli_ekran.h"
#include "kok.h"
#include "ayarlar_ac.h"

#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "satir_kaydirma.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

#include <utility>

namespace {

enum MenuTuru { YokMenu = 0, KanalMenusu, KatMenusu };

// Stores a move within a shown list. The favourites list shows only the favourites the catalogue
// offers now; the others (adult channels while adult content is off, channels the server dropped
// for a while) keep their places in the stored list instead of being lost with the move.
void tasiVeKaydet(Duzen &duzen, const QString &katId, const KanalDilimi &gosterilen, int nereden, int nereye)
{
    if (katId != Duzen::favId) {
        duzen.kanalTasi(katId, gosterilen, nereden, nereye);
        return;
    }
    QStringList yeni;
    for (const Kanal &k : gosterilen)
        yeni << k.sid();
    yeni.move(nereden, nereye);
    const QSet<QString> gorunen(yeni.cbegin(), yeni.cend());
    QStringList tam = duzen.fav();
    qsizetype j = 0;
    for (QString &sid : tam)
        if (j < yeni.size() && gorunen.contains(sid))
            sid = yeni[j++];
    duzen.siraYaz(Duzen::favId, tam);
}

} // namespace

void CanliEkran::_kanaldaKal(const QString &sid)
{
    if (const int yer = listeler.kanalYeri(sid); yer >= 0 && yer != kanalIndeks) {
        kanalIndeks = yer;
        _degisti();
    }
    _gorunurYap();
}

void CanliEkran::_tasimaAc()
{
    if (kanalListe().isEmpty())
        return;
    // "Tümü" lists the channels in the server's order and never uses a stored one: a move there
    // would only move the highlight.
    if (_kat().id == Duzen::tumId) {
        kok().bildirim.bildir(dil(QStringLiteral("Tümü sunucunun sırasını korur; sırayı bir kategoride değiştirin")));
        return;
    }
    tasimaModu = true;
    _degisti();
}

void CanliEkran::_tasi(int yon)
{
    const int hedef = kanalIndeks + yon;
    if (!tasimaModu || hedef < 0 || hedef >= kanalListe().size())
        return;
    tasiVeKaydet(kok().duzen, _kat().id, kanalListe(), kanalIndeks, hedef);
    kanalIndeks = hedef;
    _kanallariKur();
    _gorunurYap();
}

void CanliEkran::_tasiBitir()
{
    if (!tasimaModu)
        return;
    tasimaModu = false;
    _degisti();
    kok().bildirim.bildir(dil(QStringLiteral("Yeni sıra kaydedildi")));
}

void CanliEkran::kanalSurukleniyor(qreal y, qreal yukseklik)
{
    if (!_gosteriliyor || tasimaModu)
        return;
    _surukleniyor = true;
    _kanalGorunumYuksekligi = yukseklik;
    _listeUyandir();
    _kenarKaydirma.isaretci(y, yukseklik);
}

void CanliEkran::kanalSuruklemeBitti()
{
    _surukleniyor = false;
    _kenarKaydirma.dur();
}

void CanliEkran::_kenarAdimi(qreal adim)
{
    const qreal yeni =
        SatirKaydirma::sinirla(kanalKaydirma + adim, _kanalGorunumYuksekligi, kanalListe().size() * satirYuksekligi);
    if (yeni == kanalKaydirma)
        return;
    kanalKaydirma = yeni;
    emit kanalKaydirmaIstendi(yeni);
}

void CanliEkran::kanalBirakildi(int eski, int yeni)
{
    kanalSuruklemeBitti();
    const int n = int(kanalListe().size());
    if (tasimaModu || _kat().id == Duzen::tumId || eski < 0 || eski >= n || yeni < 0 || yeni > n)
        return;
    // The list counts the new place with the dragged row still in it.
    if (eski < yeni)
        --yeni;
    if (eski == yeni)
        return;
    tasiVeKaydet(kok().duzen, _kat().id, kanalListe(), eski, yeni);
    kanalIndeks = yeni;
    _kanallariKur();
    _gorunurYap();
    kok().bildirim.bildir(dil(QStringLiteral("Yeni sıra kaydedildi")));
}

void CanliEkran::_sil()
{
    if (kanalListe().isEmpty())
        return;
    const Kanal c = kanalListe()[kanalIndeks];
    const QString kat = _kat().id;
    kok().duzen.kanalSil(kat, c.sid());
    // The highlight stays on the same row number (clamped by the rebuild), where the rows
    // below have moved up.
    _kanallariKur();
    _gorunurYap();
    if (kat == Duzen::favId)
        kok().bildirim.bildir(dil(QStringLiteral("Favorilerden çıkarıldı")));
    else if (kat == Duzen::sonId)
        kok().bildirim.bildir(dil(QStringLiteral("Son izlenenlerden çıkarıldı")));
    else
        kok().bildirim.bildir(dil(QStringLiteral("{0} silindi (kategori menüsünden geri getirilebilir)"), {c.ad()}));
}

void CanliEkran::_favori()
{
    if (kanalListe().isEmpty())
        return;
    const bool eklendi = kok().duzen.favoriDegis(kanalListe()[kanalIndeks].sid());
    _kanallariKur();
    _gorunurYap();
    kok().bildirim.bildir(eklendi ? dil(QStringLiteral("Favorilere eklendi")) : dil(QStringLiteral("Favorilerden çıkarıldı")));
}

// ---- context menus

void CanliEkran::_menuAc(int tur, const QString &baslik, const QVariantList &ogeler, QPointF konum)
{
    connect(&_menu, &CanliMenu::secildi, this, &CanliEkran::_menuSecildi, Qt::UniqueConnection);
    _menuTuru = tur;
    _menu.ac(baslik, ogeler, konum);
}

void CanliEkran::_kanalMenu(QPointF konum)
{
    if (kanalListe().isEmpty() || _menu.acik())
        return;
    const Kanal c = kanalListe()[kanalIndeks];
    const QString kat = _kat().id;
    QVariantList ogeler;
    ogeler << CanliMenu::_menuOge(QStringLiteral("oynat"), dil(QStringLiteral("▶  Oynat")), QStringLiteral("Enter"));
    ogeler << CanliMenu::_menuOge(QStringLiteral("tasi"), dil(QStringLiteral("↕  Yukarı / aşağı taşı")), QStringLiteral("T"));
    ogeler << CanliMenu::_menuOge(QStringLiteral("fav"),
                                  kok().duzen.favoriMi(c.sid()) ? dil(QStringLiteral("★  Favorilerden çıkar"))
                                                                   : dil(QStringLiteral("☆  Favorilere ekle")),
                                  QStringLiteral("F3"));
    const QString silEtiket = kat == Duzen::favId   ? dil(QStringLiteral("✕  Favorilerden çıkar"))
                              : kat == Duzen::sonId ? dil(QStringLiteral("✕  Son izlenenlerden çıkar"))
                                                    : dil(QStringLiteral("✕  Kanalı sil"));
    ogeler << CanliMenu::_menuOge(QStringLiteral("sil"), silEtiket, QStringLiteral("Del"));
    if (kok().duzen.siraVarMi(kat))
        ogeler << CanliMenu::_menuOge(QStringLiteral("sifirla"), dil(QStringLiteral("⟲  Bu kategorinin sırasını sıfırla")));
    _menuAc(KanalMenusu, c.ad(), ogeler, konum);
}

void CanliEkran::_katMenu(QPointF konum)
{
    if (_menu.acik())
        return;
    const Kategori kat = _kat();
    QVariantList ogeler;
    if (kat.id != Duzen::favId)
        ogeler << CanliMenu::_menuOge(QStringLiteral("gizle"), dil(QStringLiteral("Kategoriyi gizle")));
    if (const int silinen = kok().duzen.silinenSayisi(kat.id); silinen > 0)
        ogeler << CanliMenu::_menuOge(QStringLiteral("geri"),
                                      dil(QStringLiteral("Silinen kanalları geri getir ({0})"), {QString::number(silinen)}));
    ogeler << CanliMenu::_menuOge(QStringLiteral("duzenle"), dil(QStringLiteral("Tüm kategorileri düzenle…")));
    _menuAc(KatMenusu, kat.ad, ogeler, konum);
}

void CanliEkran::_menuSecildi(const QString &deger)
{
    const int tur = std::exchange(_menuTuru, int(YokMenu));
    // The focus returns to the screen whatever was chosen; a dismissed menu does nothing more.
    if (!_gosteriliyor)
        return;
    emit odakIstendi();
    if (deger.isEmpty())
        return;
    if (tur == KanalMenusu)
        _kanalMenuSecimi(deger);
    else if (tur == KatMenusu)
        _katMenuSecimi(deger);
}

void CanliEkran::_kanalMenuSecimi(const QString &deger)
{
    if (kanalListe().isEmpty())
        return;
    if (deger == u"oynat") {
        _oynat();
    } else if (deger == u"tasi") {
        _tasimaAc();
    } else if (deger == u"fav") {
        _favori();
    } else if (deger == u"sil") {
        _sil();
    } else if (deger == u"sifirla") {
        const QString sid = kanalListe()[kanalIndeks].sid();
        kok().duzen.siraSifirla(_kat().id);
        _kanallariKur();
        _kanaldaKal(sid);
        kok().bildirim.bildir(dil(QStringLiteral("Sıra sıfırlandı")));
    }
}

void CanliEkran::_katMenuSecimi(const QString &deger)
{
    const QString kat = _kat().id;
    if (deger == u"gizle") {
        kok().duzen.katGizleDegis(kat);
        katIndeks = 0;
        _kategorileriKur();
        kok().bildirim.bildir(dil(QStringLiteral("Gizlendi (Ayarlar → Kategoriler)")));
    } else if (deger == u"geri") {
        const std::optional<QString> sid =
            kanalListe().isEmpty() ? std::nullopt : std::optional(kanalListe()[kanalIndeks].sid());
        kok().duzen.silinenleriGeriGetir(kat);
        _kanallariKur();
        if (sid)
            _kanaldaKal(*sid);
        kok().bildirim.bildir(dil(QStringLiteral("Geri getirildi")));
    } else if (deger == u"duzenle") {
        _kategorileriDuzenle();
    }
}

QCoro::Task<> CanliEkran::_kategorileriDuzenle()
{
    // The settings' categories tab; the lists are rebuilt once it has been closed.
    QPointer<CanliEkran> ben(this);
    auto ayarlar = ayarlarAc(kok(), this, 1);
    co_await std::move(ayarlar);
    if (!ben)
        co_return;
    _kategorileriKur();
    emit odakIstendi();
}
