#pragma once

// What the settings tests share: a store folder of their own with the settings and the layout
// loaded from it, the interface in Turkish, notices attached, the navigator on a page stack with
// stand-in pages (the home screen at the bottom), and password prompts answered from a script.

#include "test_koku.h"
#include "../stores/gecici_depo.h"

#include "ayar.h"
#include "bildirim.h"
#include "dil.h"
#include "duzen.h"
#include "gezgin.h"
#include "sifre_sor.h"

#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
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
        testKoku().ayar.yukle(depo.depo);
        Dil::ortak().kur(S("tr"));
    }

    void SetUp() override
    {
        ayarYukle();
        testKoku().duzen.yukle(depo.depo);
        testKoku().bildirim.setEvSahibi(true);
        _yiginKur();
        Gezgin &g = testKoku().gezgin;
        _baglar = {
            QObject::connect(&g, &Gezgin::acIstendi,
                             [this](const QUrl &adres, const QVariantMap &o) { acilanlar.push_back({yol(adres), o}); }),
            QObject::connect(&g, &Gezgin::degistirIstendi,
                             [this](const QUrl &adres, const QVariantMap &o) { yeniden = {{yol(adres), o}}; }),
            QObject::connect(&g, &Gezgin::bastanKurIstendi,
                             [this](const QVariantList &sayfalar) {
                                 yeniden.clear();
                                 for (const QVariant &v : sayfalar) {
                                     const QVariantMap m = v.toMap();
                                     yeniden.push_back({yol(m.value(S("adres")).toUrl()), m.value(S("ozellikler")).toMap()});
                                 }
                             }),
            QObject::connect(&testKoku().sifreKutusu, &SifreKutusu::soruChanged,
                             [this] {
                                 SifreSor *soru = testKoku().sifreKutusu.soru();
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
        _bildirimOnce = testKoku().bildirim.sayac();
    }

    void TearDown() override
    {
        for (const auto &b : _baglar)
            QObject::disconnect(b);
        if (SifreSor *soru = testKoku().sifreKutusu.soru())
            soru->vazgec();
        testKoku().gezgin.bagla(nullptr);
        _yigin.reset();
        testKoku().bildirim.setEvSahibi(false);
        Dil::ortak().kur(S("tr"));
    }

    static QString yol(const QUrl &adres)
    {
        return adres.toString().section(S("/Velmora/"), 1);
    }

    // Notices shown since the test began, and the last one.
    int bildirimler() const { return testKoku().bildirim.sayac() - _bildirimOnce; }
    QString sonBildirim() const { return bildirimler() ? testKoku().bildirim.metin() : QString(); }

    // Closes the top page.
    void sayfaKapat() { testKoku().gezgin.kapat(); }

    GeciciDepo depo;
    // Answers to the next prompts in order: the entry typed, or nothing for "Vazgeç".
    std::deque<std::optional<QString>> cevaplar;
    // Titles of the prompts shown.
    QStringList sorulanlar;
    // Pages pushed; the pages of the last rebuild of the whole stack.
    std::vector<Sayfa> acilanlar, yeniden;

private:
    // The root view's page stack with stand-in pages: the navigator and its page count are real,
    // the pages are empty items (the views have tests of their own).
    void _yiginKur()
    {
        _motor.addImportPath(S("qrc:/qt/qml"));
        testKoku().motoraBagla(&_motor);
        QQmlComponent bilesen(&_motor);
        bilesen.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import Velmora
            StackView {
                id: yigin
                width: 200; height: 200
                initialItem: Item {}
                Component { id: sayfa; Item {} }
                Connections {
                    target: Gezgin
                    function onEkle(b, o) { yigin.push(sayfa, {}, StackView.Immediate) }
                    function onYerineKoy(b, o) { yigin.replace(null, sayfa, {}, StackView.Immediate) }
                    function onCikar() { yigin.pop(StackView.Immediate) }
                    function onYenidenKur(s) {
                        yigin.clear(StackView.Immediate)
                        for (const x of s)
                            yigin.push(sayfa, {}, StackView.Immediate)
                    }
                }
            })", QUrl());
        _yigin.reset(qobject_cast<QQuickItem *>(bilesen.create()));
        ASSERT_TRUE(_yigin) << bilesen.errorString().toStdString();
        testKoku().gezgin.bagla(_yigin.get());
        ASSERT_EQ(testKoku().gezgin.derinlik(), 1);
    }

    QQmlEngine _motor;
    std::unique_ptr<QQuickItem> _yigin;
    std::vector<QMetaObject::Connection> _baglar;
    int _bildirimOnce = 0;
};
