#pragma once

#include "sirali.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>
#include <qcorotask.h>

#include <optional>
#include <vector>

class Depo;
class QQmlEngine;
class QJSEngine;

// How far each film and episode was watched, and the continue-watching list. Saved together as
// one JSON text under "izleme" after every change.
//
// Progress keys: "f" + film id, "b" + episode id. A position of -1 means watched to the end.
// Continue entries are JSON objects identified by (`tur`, `id`); the store does not check the
// other members. filmGirdisi/diziGirdisi build them with their members in the usual order.
class Izleme : public QObject
{
    Q_OBJECT
public:
    using Girdi = nlohmann::ordered_json;
    static constexpr int konumEnFazla = 500;
    static constexpr int devamEnFazla = 40;
    static constexpr int izlendiKonumu = -1;

    explicit Izleme(QObject *parent = nullptr);

    // Loads the watch progress from `depo`, which later saves go to.
    void yukle(Depo &depo);

    // Resume position in seconds; none when unknown, watched, or below 30 seconds.
    std::optional<qint64> konum(const QString &anahtar) const;
    // The same for QML: 0 when there is nothing to resume.
    Q_INVOKABLE double devamKonumu(const QString &anahtar) const { return double(konum(anahtar).value_or(0)); }
    // Watched fraction 0..1 (0 when unknown, without a duration, or watched: test bitti first).
    Q_INVOKABLE double ilerleme(const QString &anahtar) const;
    Q_INVOKABLE bool bitti(const QString &anahtar) const;
    // Records progress in whole seconds and saves; a duration of 0 or less records nothing.
    // Near the end (95 %, or the last two minutes of items longer than ten) counts as watched.
    Q_INVOKABLE void konumYaz(const QString &anahtar, double konum, double sure);

    // Puts an entry at the front of the continue list (replacing the one with the same `tur`
    // and `id`), keeps at most 40, saves.
    void devamEkle(const Girdi &girdi);
    Q_INVOKABLE void devamEkle(const QVariantMap &girdi);
    // The entries of one kind ("film" or "dizi"), newest first; a copy.
    Q_INVOKABLE QVariantList devamListesi(const QString &tur) const;
    std::vector<Girdi> devamGirdileri(const QString &tur) const;

    static Girdi filmGirdisi(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                             const QString &uzanti);
    static Girdi diziGirdisi(const QString &id, const QString &ad, const QString &resim, const QString &puan,
                             const QString &bolum, const QString &etiket);

    // Empties both and saves (account change).
    Q_INVOKABLE void sifirla();

signals:
    void degisti();

private:
    struct Konum
    {
        qint64 konum = 0;
        qint64 sure = 0;
    };
    void _oku(const QString &metin);
    void _yaz();

    SiraliHarita<Konum> _konum; // in order of last writing
    std::vector<Girdi> _devam;  // newest first
    QPointer<Depo> _depo;
};
