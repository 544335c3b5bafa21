#pragma once

#include "guncelleme.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The update view's state and actions: checks for a newer version, offers it, downloads it with
// progress and starts its installer, all through the updater. Shown as the settings tab and inside
// the update window; each showing makes a new one, which checks as soon as the view calls ac().
// A download outlives the view, but only a view that still exists starts the installer.
class GuncellePaneli : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool denetleniyor READ denetleniyor NOTIFY degisti)
    // The result line, translated; empty when there is none.
    Q_PROPERTY(QString sonuc READ sonuc NOTIFY degisti)
    // A newer version is offered (the result line is then shown in green).
    Q_PROPERTY(bool yeniVar READ yeniVar NOTIFY degisti)
    // "İndir ve kur {0}{1}" for the offered version, translated.
    Q_PROPERTY(QString indirYazisi READ indirYazisi NOTIFY degisti)
    Q_PROPERTY(bool indiriliyor READ indiriliyor NOTIFY degisti)
    // 0–1 while a download runs.
    Q_PROPERTY(double indirmeOrani READ indirmeOrani NOTIFY degisti)
    // "İndiriliyor… %{0}", translated.
    Q_PROPERTY(QString indirmeYazisi READ indirmeYazisi NOTIFY degisti)
    // "Kurulu sürüm: {0}", translated.
    Q_PROPERTY(QString kuruluYazisi READ kuruluYazisi NOTIFY degisti)
public:
    explicit GuncellePaneli(QObject *parent = nullptr);

    bool denetleniyor() const { return _denetleniyor; }
    QString sonuc() const;
    bool yeniVar() const { return _yeniSurum.has_value(); }
    const std::optional<YeniSurum> &yeniSurum() const { return _yeniSurum; }
    QString indirYazisi() const;
    bool indiriliyor() const { return _indirmeOrani.has_value(); }
    double indirmeOrani() const { return _indirmeOrani.value_or(0.0); }
    QString indirmeYazisi() const;
    QString kuruluYazisi() const;

    // The view is shown: the first check starts.
    Q_INVOKABLE void ac();
    // Check again (nothing while a check runs).
    Q_INVOKABLE void _denetle();
    // Download the offered version and start its installer (nothing without an offer or while a
    // download runs).
    Q_INVOKABLE void _indirKur();

    // The size part of "İndir ve kur {0}{1}": " (N MB)" in whole mebibytes from 1 MiB up, else empty.
    static QString boyutEki(qint64 bayt);

    // The updater to use; made by QML, the panel takes its engine's.
    void guncellemeKur(Guncelleme *g) { _guncelleme = g; }

    void classBegin() override;
    void componentComplete() override {}

signals:
    void degisti();
    // A check or a download ended (for tests).
    void denetimBitti();
    void indirmeBitti();

private:
    QCoro::Task<> _denetim();
    QCoro::Task<> _indirme();
    Guncelleme &_g() const { return *_guncelleme; }
    void _sonucKur(QString kaynak, QVariantList degerler = {});

    Guncelleme *_guncelleme = nullptr;
    bool _denetleniyor = false;
    // The result line as a source text and its values, translated when read.
    std::optional<QPair<QString, QVariantList>> _sonuc;
    std::optional<YeniSurum> _yeniSurum;
    std::optional<double> _indirmeOrani;
    quint64 _denetimNesli = 0;
};
