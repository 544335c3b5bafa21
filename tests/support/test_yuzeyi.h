#pragma once

// A dialog surface that shows nothing: it remembers which views it was asked to show and stays
// open until the test closes the dialog, as a user would.
#include "diyalog_kapisi.h"
#include "diyalog_yuzeyi.h"

#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <qcorosignal.h>

class TestYuzeyi final : public QObject, public DiyalogYuzeyi
{
    Q_OBJECT
public:
    QCoro::Task<std::optional<QVariant>> diyalog(QString gorunum, QVariantMap ozellikler) override
    {
        gorunumler.append(gorunum);
        Q_UNUSED(ozellikler);
        DiyalogKapisi kapi;
        acik = &kapi;
        emit acildi();
        auto kapanma = qCoro(&kapi, &DiyalogKapisi::kapandi);
        const QVariant sonuc = co_await std::move(kapanma);
        acik = nullptr;
        emit kapandi();
        co_return sonuc;
    }
    void kapat(const QVariant &deger = {})
    {
        if (acik)
            acik->kapat(deger);
    }
    // Waits until `n` dialogs have been opened in all.
    bool bekle(int n, int ms = 20000)
    {
        QSignalSpy acilis(this, &TestYuzeyi::acildi);
        while (gorunumler.size() < n) {
            if (!acilis.wait(ms))
                return false;
        }
        return true;
    }

    QStringList gorunumler;
    DiyalogKapisi *acik = nullptr;

signals:
    void acildi();
    void kapandi();
};
