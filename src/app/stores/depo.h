#pragma once

#include <QObject>
#include <QHash>
#include <QString>
#include <QThread>
#include <chrono>
#include <functional>
#include <optional>

#include <qcorotask.h>

// The device's persistent key-value store: texts under keys, in one SQLite file (WAL).
//
// Reads are answered on the UI thread from the file (and from writes still on their way).
// Writes are started without waiting and applied in call order on one writer thread; each write
// is its own transaction, so a failed or interrupted write leaves the previous value intact.
class Depo : public QObject
{
    Q_OBJECT
public:
    explicit Depo(QObject *parent = nullptr);
    ~Depo() override;

    // Opens (creating if needed) the store file. An empty path means the default location.
    // Answers false when the file cannot be opened; the store then keeps values in memory only.
    bool ac(const QString &dosyaYolu = {});
    bool acikMi() const { return _acik; }
    QString dosyaYolu() const { return _yol; }

    // The stored text, or nothing when the key has none.
    std::optional<QString> oku(const QString &anahtar) const;

    // Starts a write of `deger` under `anahtar` and returns at once.
    void yaz(const QString &anahtar, const QString &deger);
    // Starts the removal of `anahtar` and returns at once.
    void sil(const QString &anahtar);
    // Writes and waits: true once the value is in the file, false when the file refused it. A
    // store kept in memory only (its file could not be opened) answers true.
    QCoro::Task<bool> yazBekle(const QString &anahtar, const QString &deger);

    // Completes when every write started before this call has been applied.
    QCoro::Task<> bosalt();
    // Blocks until every write started so far has been applied (shutdown and tests).
    void bekle();
    // The same within `sinir`: true when every write started so far has been applied, false when
    // the time ran out first (the writes go on). For an end that cannot wait without limit.
    bool bekle(std::chrono::milliseconds sinir);

    static QString varsayilanYol();

private:
    struct Is { quint64 sira; QString anahtar; std::optional<QString> deger; };
    void _gonder(Is is, std::function<void(bool)> sonuc = {});
    void _bitti(quint64 sira, const QString &anahtar);

    QString _yol;
    QString _okumaBaglantisi;
    QString _yazmaBaglantisi;
    bool _acik = false;
    quint64 _sira = 0;
    // Values written but not yet confirmed by the writer thread, so reads see the latest write.
    QHash<QString, std::pair<quint64, std::optional<QString>>> _yolda;
    QThread _yaziciIs;
    QObject *_yazici = nullptr; // lives on _yaziciIs; runs the writes
};
