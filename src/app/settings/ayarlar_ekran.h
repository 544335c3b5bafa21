#pragma once

#include "ekran.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The settings page: the column of six tabs and the tab shown. `sekme` is the tab asked for when
// the page opens and afterwards the one clicked; any value outside 0–4 shows the update tab (5).
// Each tab's content is made when it is shown and dropped when another is chosen.
class AyarlarEkran : public Ekran
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sekme READ sekme WRITE sekmeSec NOTIFY sekmeChanged)
    // The index of the tab shown, 0–5.
    Q_PROPERTY(int gosterilen READ gosterilen NOTIFY sekmeChanged)
    // [{ad, ikon}] in tab order, `ad` translated, `ikon` the kind SekmeSimgesi draws.
    Q_PROPERTY(QVariantList sekmeler READ sekmeler NOTIFY sekmelerChanged)
public:
    enum Sekme { Hesap, Kategoriler, Oynatici, Ebeveyn, Genel, Guncelle, SekmeSayisi };
    Q_ENUM(Sekme)

    // Made by QML: the root comes from the engine (see KokNesnesi).
    explicit AyarlarEkran(QObject *parent = nullptr);
    // Made from C++ with the root.
    explicit AyarlarEkran(Kok &kok, QObject *parent = nullptr);

    int sekme() const { return _sekme; }
    int gosterilen() const;
    QVariantList sekmeler() const;

    // A click on a tab row.
    Q_INVOKABLE void sekmeSec(int i);
    // Escape closes the page (key repeat included); true when the key was handled.
    Q_INVOKABLE bool _tus(int tus);
    // "Geri (Esc)".
    Q_INVOKABLE void kapat();

signals:
    void sekmeChanged();
    void sekmelerChanged();

protected:
    void kur() override;

private:
    int _sekme = 0;
};
