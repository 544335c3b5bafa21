#pragma once

#include "kok_nesnesi.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcorotask.h>

// The parental lock tab: setting, changing and removing the settings password, and the adult
// content switch. Changing or removing a password and switching adult content on need the current
// password (when one is set); switching it off and setting the first password do not. The
// password is handed to the settings store, which keeps only its digest. A prompt answered after
// the tab was closed changes nothing.
class EbeveynAyarlari : public KokNesnesi
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sifreVar READ sifreVar NOTIFY degisti)
    Q_PROPERTY(bool yetiskin READ yetiskin NOTIFY degisti)
public:
    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit EbeveynAyarlari(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit EbeveynAyarlari(Kok &kok, QObject *parent = nullptr);

    bool sifreVar() const;
    bool yetiskin() const;

    // "Şifre belirle" / "Şifreyi değiştir".
    Q_INVOKABLE void sifreBelirle();
    // "Şifreyi kaldır".
    Q_INVOKABLE void sifreKaldir();
    // The adult switch, with its new value.
    Q_INVOKABLE void yetiskinYaz(bool acik);

    // True when no password is set or the current one was entered ("Mevcut şifre"); a wrong
    // entry gives the notice "Şifre yanlış", a cancel none.
    QCoro::Task<bool> _eskiDogrula();

signals:
    void degisti();

protected:
    void kur() override;

private:
    QCoro::Task<> _sifreBelirle();
    QCoro::Task<> _sifreKaldir();
    QCoro::Task<> _yetiskin(bool acik);
};
