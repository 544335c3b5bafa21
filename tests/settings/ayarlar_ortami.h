#pragma once

// What the settings tests share: a store folder of their own with the settings and the layout
// loaded from it, the interface in Turkish, notices attached, and this test standing in for the
// root view: it keeps the page count of the navigator and answers password prompts from a script.

#include "../stores/gecici_depo.h"

#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "sifre_sor.h"

#include <QMetaObject>
#include <QUrl>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

inline QString S(const char *s) { return QString::fromUtf8(s); }

class AyarlarTest : public ::testing::Test
{
protected:
    struct Sayfa
    {
        QString yol; // the view's path in the module, for example "settings/AyarlarGorunum.qml"
        QVariantMap ozellikler;
    };

    // A stored "ayar" text to start from; empty for the defaults.
    void ayarYukle(const QString &metin = {})
    {
        if (!metin.isEmpty()) {
            depo.depo.yaz(S("ayar"), metin);
            depo.depo.bekle();
        }
        Ayar::ortak().yukle(depo.depo);
        Dil::ortak().kur(S("tr"));
    }

    void SetUp() override
    {
        ayarYukle();
        Duzen::ortak().yukle(depo.depo);
        Bildirim::ortak().setEvSahibi(true);
        Gezgin &g = Gezgin::ortak();
        g.setDerinlik(1); // the home screen
        g.setHazir(true);
        _baglar = {
            QObject::connect(&g, &Gezgin::acIstendi,
                             [this, &g](const QUrl &adres, const QVariantMap &o) {
                                 acilanlar.push_back({yol(adres), o});
                                 g.setDerinlik(g.derinlik() + 1);
                             }),
            QObject::connect(&g, &Gezgin::geriIstendi, [&g] { g.setDerinlik(std::max(1, g.derinlik() - 1)); }),
            QObject::connect(&g, &Gezgin::bastanKurIstendi,
                             [this, &g](const QVariantList &sayfalar) {
                                 yeniden.clear();
                                 for (const QVariant &v : sayfalar) {
                                     const QVariantMap m = v.toMap();
                                     yeniden.push_back({yol(m.value(S("adres")).toUrl()), m.value(S("ozellikler")).toMap()});
                                 }
                                 g.setDerinlik(0);
                                 g.setDerinlik(int(sayfalar.size()));
                             }),
            QObject::connect(&SifreKutusu::ortak(), &SifreKutusu::soruChanged,
                             [this] {
                                 SifreSor *soru = SifreKutusu::ortak().soru();
                                 if (!soru || soru->bittiMi())
                                     return;
                                 sorulanlar.append(soru->baslik());
                                 if (cevaplar.empty())
                                     return; // left open for the test
                                 const std::optional<QString> cevap = cevaplar.front();
                                 cevaplar.pop_front();
                                 if (!cevap) {
                                     soru->vazgec();
                                     return;
                                 }
                                 soru->setAlan1(*cevap);
                                 soru->setAlan2(*cevap);
                                 soru->_tamam();
                             }),
        };
        _bildirimOnce = Bildirim::ortak().sayac();
    }

    void TearDown() override
    {
        for (const auto &b : _baglar)
            QObject::disconnect(b);
        if (SifreSor *soru = SifreKutusu::ortak().soru())
            soru->vazgec();
        Gezgin::ortak().setHazir(false);
        Gezgin::ortak().setDerinlik(0);
        Bildirim::ortak().setEvSahibi(false);
        Dil::ortak().kur(S("tr"));
    }

    static QString yol(const QUrl &adres)
    {
        return adres.toString().section(S("/Velmora/"), 1);
    }

    // Notices shown since the test began, and the last one.
    int bildirimler() const { return Bildirim::ortak().sayac() - _bildirimOnce; }
    QString sonBildirim() const { return bildirimler() ? Bildirim::ortak().metin() : QString(); }

    // Closes the top page as the root view would.
    void sayfaKapat() { Gezgin::ortak().setDerinlik(Gezgin::ortak().derinlik() - 1); }

    GeciciDepo depo;
    // Answers to the next prompts in order: the entry typed, or nothing for "Vazgeç".
    std::deque<std::optional<QString>> cevaplar;
    // Titles of the prompts shown.
    QStringList sorulanlar;
    // Pages pushed; the pages of the last rebuild of the whole stack.
    std::vector<Sayfa> acilanlar, yeniden;

private:
    std::vector<QMetaObject::Connection> _baglar;
    int _bildirimOnce = 0;
};
