/*
 * Carries out the live screen's editing steps on the layout store (Duzen), reached through the Kok
 * given to kur, which must run before any step. The steps cover moves by key or by drag, deleting,
 * favourites, order reset, hiding and bringing back. After each change the lists are rebuilt
 * through the screen interface and a notice is shown. Both context menus open on one shared
 * CanliMenu; _menuTuru records which one is open, so that _menuSecildi can pass the chosen value
 * to the channel or the category handler.
 */
#include "canli_duzenleme.h"
#include "canli_ekran_istekleri.h"
#include "canli_listeler.h"
#include "kok.h"
#include "ayarlar_ac.h"

#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "yayin.h"

#include <QPointer>
#include <QSet>

#include <utility>

namespace {

// The value _menuTuru holds for the open menu; YokMenu once a choice or a dismissal has been
// handled.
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
    // The shown order with the move applied.
    QStringList yeni;
    for (const Kanal &k : gosterilen)
        yeni << k.sid();
    yeni.move(nereden, nereye);
    const QSet<QString> gorunen(yeni.cbegin(), yeni.cend());
    QStringList tam = duzen.fav();
    // Example: stored favourites A B C D with B hidden, shown as A C D; moving 0 to 2 gives yeni C
    // D A. The loop writes the shown slots of the stored list in that order, giving C B D A, so B
    // keeps its place.
    qsizetype j = 0;
    for (QString &sid : tam)
        if (j < yeni.size() && gorunen.contains(sid))
            sid = yeni[j++];
    duzen.siraYaz(Duzen::favId, tam);
}

} // namespace

CanliDuzenleme::CanliDuzenleme(CanliListeler &listeler, CanliEkranIstekleri &ekran, Saat &saat, QObject *parent)
    : QObject(parent)
    , _listeler(listeler)
    , _ekran(ekran)
    , _kenarKaydirma(saat, [this](qreal adim) { _ekran._kanalKaydir(adim, _gorunumYuksekligi); })
{
    connect(&_menu, &CanliMenu::secildi, this, &CanliDuzenleme::_menuSecildi);
}

void CanliDuzenleme::kur(Kok &kok)
{
    _kokp = &kok;
}

void CanliDuzenleme::dur()
{
    _kenarKaydirma.dur();
}

void CanliDuzenleme::yayinla()
{
    degistiyseYayinla(tasimaModu, _yayinTasimaModu, this, &CanliDuzenleme::tasimaModuDegisti);
}

void CanliDuzenleme::tasimaAc()
{
    // There is nothing to move in an empty list.
    if (_listeler.kanalListe().isEmpty())
        return;
    // "Tümü" lists the channels in the server's order and never uses a stored one: a move there
    // would only move the highlight.
    if (_listeler.kat().id == Duzen::tumId) {
        _kok().bildirim.bildir(dil(QStringLiteral("Tümü sunucunun sırasını korur; sırayı bir kategoride değiştirin")));
        return;
    }
    tasimaModu = true;
    _ekran._degisti();
}

void CanliDuzenleme::tasi(int yon)
{
    // yon is -1 or +1; a target outside the list, or a call outside move mode, does nothing.
    const int hedef = _listeler.kanalIndeks + yon;
    if (!tasimaModu || hedef < 0 || hedef >= _listeler.kanalListe().size())
        return;
    tasiVeKaydet(_kok().duzen, _listeler.kat().id, _listeler.kanalListe(), _listeler.kanalIndeks, hedef);
    _listeler.kanalIndeks = hedef;
    _ekran._kanallariKur();
    _ekran._gorunurYap();
}

void CanliDuzenleme::tasiBitir()
{
    if (!tasimaModu)
        return;
    tasimaModu = false;
    _ekran._degisti();
    _kok().bildirim.bildir(dil(QStringLiteral("Yeni sıra kaydedildi")));
}

void CanliDuzenleme::kanalSurukleniyor(qreal y, qreal yukseklik)
{
    // No edge scrolling starts in move mode or once the screen has closed.
    if (!_ekran.gosteriliyor() || tasimaModu)
        return;
    _surukleniyor = true;
    _gorunumYuksekligi = yukseklik;
    _ekran._listeUyandir();
    _kenarKaydirma.isaretci(y, yukseklik);
}

void CanliDuzenleme::kanalSuruklemeBitti()
{
    _surukleniyor = false;
    _kenarKaydirma.dur();
}

void CanliDuzenleme::kanalBirakildi(int eski, int yeni)
{
    // The drop ends the drag first, so the edge scrolling stops even when the drop is then
    // refused.
    kanalSuruklemeBitti();
    const KanalDilimi &liste = _listeler.kanalListe();
    const int n = int(liste.size());
    const QString kat = _listeler.kat().id;
    // yeni may equal n, which is a drop below the last row.
    if (tasimaModu || kat == Duzen::tumId || eski < 0 || eski >= n || yeni < 0 || yeni > n)
        return;
    // The list counts the new place with the dragged row still in it.
    if (eski < yeni)
        --yeni;
    // Example: row 2 dropped at position 5 becomes 4 once row 2 is out of the list; position 2 or
    // 3 for row 2 means no move.
    if (eski == yeni)
        return;
    tasiVeKaydet(_kok().duzen, kat, liste, eski, yeni);
    _listeler.kanalIndeks = yeni;
    _ekran._kanallariKur();
    _ekran._gorunurYap();
    _kok().bildirim.bildir(dil(QStringLiteral("Yeni sıra kaydedildi")));
}

void CanliDuzenleme::sil()
{
    if (_listeler.kanalListe().isEmpty())
        return;
    // The row is taken by value before the delete, so its sid and name are still at hand for the
    // notice after the rebuild.
    const Kanal c = _listeler.kanalListe()[_listeler.kanalIndeks];
    const QString kat = _listeler.kat().id;
    _kok().duzen.kanalSil(kat, c.sid());
    // The highlight stays on the same row number (clamped by the rebuild), where the rows
    // below have moved up.
    _ekran._kanallariKur();
    _ekran._gorunurYap();
    Bildirim &bildirim = _kok().bildirim;
    if (kat == Duzen::favId)
        bildirim.bildir(dil(QStringLiteral("Favorilerden çıkarıldı")));
    else if (kat == Duzen::sonId)
        bildirim.bildir(dil(QStringLiteral("Son izlenenlerden çıkarıldı")));
    else
        bildirim.bildir(dil(QStringLiteral("{0} silindi (kategori menüsünden geri getirilebilir)"), {c.ad()}));
}

void CanliDuzenleme::favori()
{
    if (_listeler.kanalListe().isEmpty())
        return;
    // The returned flag is true when the channel was added, and it picks the notice.
    const bool eklendi = _kok().duzen.favoriDegis(_listeler.kanalListe()[_listeler.kanalIndeks].sid());
    _ekran._kanallariKur();
    _ekran._gorunurYap();
    _kok().bildirim.bildir(eklendi ? dil(QStringLiteral("Favorilere eklendi"))
                                   : dil(QStringLiteral("Favorilerden çıkarıldı")));
}

// ---- context menus

void CanliDuzenleme::_menuAc(int tur, const QString &baslik, const QVariantList &ogeler, QPointF konum)
{
    _menuTuru = tur;
    _menu.ac(baslik, ogeler, konum);
}

void CanliDuzenleme::kanalMenu(QPointF konum)
{
    // No menu opens on an empty list, and none while another is open, since both share _menu and
    // _menuTuru.
    if (_listeler.kanalListe().isEmpty() || _menu.acik())
        return;
    const Kanal c = _listeler.kanalListe()[_listeler.kanalIndeks];
    const QString kat = _listeler.kat().id;
    const Duzen &duzen = _kok().duzen;
    QVariantList ogeler;
    ogeler << CanliMenu::_menuOge(QStringLiteral("oynat"), dil(QStringLiteral("▶  Oynat")), QStringLiteral("Enter"));
    ogeler << CanliMenu::_menuOge(QStringLiteral("tasi"), dil(QStringLiteral("↕  Yukarı / aşağı taşı")), QStringLiteral("T"));
    ogeler << CanliMenu::_menuOge(QStringLiteral("fav"),
                                  duzen.favoriMi(c.sid()) ? dil(QStringLiteral("★  Favorilerden çıkar"))
                                                          : dil(QStringLiteral("☆  Favorilere ekle")),
                                  QStringLiteral("F3"));
    const QString silEtiket = kat == Duzen::favId   ? dil(QStringLiteral("✕  Favorilerden çıkar"))
                              : kat == Duzen::sonId ? dil(QStringLiteral("✕  Son izlenenlerden çıkar"))
                                                    : dil(QStringLiteral("✕  Kanalı sil"));
    ogeler << CanliMenu::_menuOge(QStringLiteral("sil"), silEtiket, QStringLiteral("Del"));
    // The reset item appears only when the category has a stored order.
    if (duzen.siraVarMi(kat))
        ogeler << CanliMenu::_menuOge(QStringLiteral("sifirla"), dil(QStringLiteral("⟲  Bu kategorinin sırasını sıfırla")));
    _menuAc(KanalMenusu, c.ad(), ogeler, konum);
}

void CanliDuzenleme::katMenu(QPointF konum)
{
    if (_menu.acik())
        return;
    const Kategori kat = _listeler.kat();
    QVariantList ogeler;
    // The favourites cannot be hidden from here. The item for bringing back deleted channels
    // appears only when some were deleted.
    if (kat.id != Duzen::favId)
        ogeler << CanliMenu::_menuOge(QStringLiteral("gizle"), dil(QStringLiteral("Kategoriyi gizle")));
    if (const int silinen = _kok().duzen.silinenSayisi(kat.id); silinen > 0)
        ogeler << CanliMenu::_menuOge(QStringLiteral("geri"),
                                      dil(QStringLiteral("Silinen kanalları geri getir ({0})"), {QString::number(silinen)}));
    ogeler << CanliMenu::_menuOge(QStringLiteral("duzenle"), dil(QStringLiteral("Tüm kategorileri düzenle…")));
    _menuAc(KatMenusu, kat.ad, ogeler, konum);
}

void CanliDuzenleme::_menuSecildi(const QString &deger)
{
    // The menu type is read and cleared in one step, so a later selection without a new menu
    // reaches neither handler.
    const int tur = std::exchange(_menuTuru, int(YokMenu));
    // The focus returns to the screen whatever was chosen; a dismissed menu does nothing more.
    if (!_ekran.gosteriliyor())
        return;
    _ekran._odakla();
    if (deger.isEmpty())
        return;
    if (tur == KanalMenusu)
        _kanalMenuSecimi(deger);
    else if (tur == KatMenusu)
        _katMenuSecimi(deger);
}

void CanliDuzenleme::_kanalMenuSecimi(const QString &deger)
{
    if (_listeler.kanalListe().isEmpty())
        return;
    if (deger == u"oynat") {
        _ekran._oynat();
    } else if (deger == u"tasi") {
        tasimaAc();
    } else if (deger == u"fav") {
        favori();
    } else if (deger == u"sil") {
        sil();
    } else if (deger == u"sifirla") {
        // The highlighted channel's sid is kept across the reset, so the highlight can find the
        // channel at its new row.
        const QString sid = _listeler.kanalListe()[_listeler.kanalIndeks].sid();
        _kok().duzen.siraSifirla(_listeler.kat().id);
        _ekran._kanallariKur();
        _ekran._kanaldaKal(sid);
        _kok().bildirim.bildir(dil(QStringLiteral("Sıra sıfırlandı")));
    }
}

void CanliDuzenleme::_katMenuSecimi(const QString &deger)
{
    const QString kat = _listeler.kat().id;
    if (deger == u"gizle") {
        _kok().duzen.katGizleDegis(kat);
        // The hidden category leaves the column, so the highlight goes back to the first category.
        _listeler.katIndeks = 0;
        _ekran._kategorileriKur();
        _kok().bildirim.bildir(dil(QStringLiteral("Gizlendi (Ayarlar → Kategoriler)")));
    } else if (deger == u"geri") {
        const KanalDilimi &liste = _listeler.kanalListe();
        // An empty list has no channel to return to; otherwise the sid is kept, since bringing
        // back deleted channels shifts the rows.
        const std::optional<QString> sid =
            liste.isEmpty() ? std::nullopt : std::optional(liste[_listeler.kanalIndeks].sid());
        _kok().duzen.silinenleriGeriGetir(kat);
        _ekran._kanallariKur();
        if (sid)
            _ekran._kanaldaKal(*sid);
        _kok().bildirim.bildir(dil(QStringLiteral("Geri getirildi")));
    } else if (deger == u"duzenle") {
        _kategorileriDuzenle();
    }
}

QCoro::Task<> CanliDuzenleme::_kategorileriDuzenle()
{
    // The settings' categories tab; the lists are rebuilt once it has been closed.
    QPointer<CanliDuzenleme> ben(this);
    auto ayarlar = ayarlarAc(_kok(), this, 1);
    co_await std::move(ayarlar);
    // The editing part may have been destroyed while the settings were open; the guard then stops
    // before anything touches it.
    if (!ben)
        co_return;
    _ekran._kategorileriKur();
    _ekran._odakla();
}
