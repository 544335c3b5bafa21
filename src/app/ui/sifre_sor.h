#pragma once

#include "deneme_siniri.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

// One password prompt: a title, one field (check mode) or two (new mode, to choose a password),
// and an error line. The fields keep digits only, at most 8; anything else typed is dropped.
// It ends once, with the first field's text (Tamam) or with nothing (Vazgeç, Escape, a click
// outside). Made by SifreKutusu::sor(); the root view shows the prompt that SifreKutusu holds.
// After too many wrong entries it opens with a wait: the error line counts the seconds down and
// Tamam does nothing until the wait is over.
class SifreSor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("asked through SifreKutusu::sor")
    Q_PROPERTY(QString baslik READ baslik CONSTANT)
    Q_PROPERTY(bool yeni READ yeni CONSTANT)
    Q_PROPERTY(QString alan1 READ alan1 WRITE setAlan1 NOTIFY degisti)
    Q_PROPERTY(QString alan2 READ alan2 WRITE setAlan2 NOTIFY degisti)
    Q_PROPERTY(QString hata READ hata NOTIFY degisti)
    Q_PROPERTY(int enFazla READ enFazla CONSTANT)
public:
    static constexpr int enAz = 4;
    static constexpr int enFazlaHane = 8;

    SifreSor(QString baslik, bool yeni, QObject *parent = nullptr, qint64 beklemeMs = 0);

    QString baslik() const { return _baslik; }
    bool yeni() const { return _yeni; }
    QString alan1() const { return _alan1; }
    QString alan2() const { return _alan2; }
    QString hata() const { return _hata; }
    int enFazla() const { return enFazlaHane; }
    void setAlan1(const QString &metin);
    void setAlan2(const QString &metin);
    bool bittiMi() const { return _bitti; }
    const std::optional<QString> &sonuc() const { return _sonuc; }

    // Tamam: in new mode at least 4 digits and the same twice, else the error and the prompt
    // stays; in check mode any entry, the empty one included. Nothing while a wait runs.
    Q_INVOKABLE void _tamam();
    Q_INVOKABLE void vazgec();

    // What a field keeps of a typed text.
    static QString suz(const QString &metin);

signals:
    void degisti();
    void bitti();

private:
    void _bitir(std::optional<QString> sonuc);
    void _beklemeGoster();

    QString _baslik;
    bool _yeni = false;
    QString _alan1, _alan2, _hata;
    bool _bitti = false;
    std::optional<QString> _sonuc;
    QDeadlineTimer _bekleme;
    QTimer _sayac;
};

// The prompt shown now, for the root view that draws it as a modal dialog. One at a time.
class SifreKutusu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(SifreSor *soru READ soru NOTIFY soruChanged)
public:
    static SifreKutusu *create(QQmlEngine *, QJSEngine *);

    SifreSor *soru() const { return _soru; }

    // Shows a prompt and completes with its answer: the entry, or nothing when cancelled. A
    // prompt still open when another is asked for is cancelled.
    QCoro::Task<std::optional<QString>> sor(QString baslik, bool yeni);

    // Asks for a password and checks the entry with `dogruMu`. Wrong entries in a row make the
    // next prompts wait (see DenemeSiniri); the wait is shown in the prompt.
    enum class Denetim { Dogru, Yanlis, Vazgecildi };
    QCoro::Task<Denetim> denetle(QString baslik, std::function<bool(const QString &)> dogruMu);

signals:
    // A prompt was opened or ended.
    void soruChanged();

private:
    // Made by the application's root only: QML takes the root's through create().
    friend class Kok;
    explicit SifreKutusu(QObject *parent = nullptr);
    friend class SifreSor;
    QCoro::Task<std::optional<QString>> _sor(QString baslik, bool yeni, qint64 beklemeMs);
    QPointer<SifreSor> _soru;
    DenemeSiniri _sinir;
    QElapsedTimer _saat;
};
