#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The context menu of the live TV screen as the view shows it: a grey header line, the items
// (value, label, key hint) and the point it opens at. The screen fills it and waits for the
// choice; the view shows it while `acik` and reports the chosen value, or "" when dismissed.
class CanliMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the live TV screen")
    Q_PROPERTY(bool acik READ acik NOTIFY degisti)
    Q_PROPERTY(QString baslik READ baslik NOTIFY degisti)
    // [{deger, etiket, ipucu}]
    Q_PROPERTY(QVariantList ogeler READ ogeler NOTIFY degisti)
    Q_PROPERTY(QPointF konum READ konum NOTIFY degisti)
public:
    using QObject::QObject;

    // One item: its value (a short word), its label and a key hint that may be empty.
    static QVariantMap _menuOge(const QString &deger, const QString &etiket, const QString &ipucu = {});

    bool acik() const { return _acik; }
    QString baslik() const { return _baslik; }
    QVariantList ogeler() const { return _ogeler; }
    QPointF konum() const { return _konum; }
    // The values of the items, in order.
    QStringList degerler() const;

    void ac(const QString &baslik, const QVariantList &ogeler, QPointF konum);
    // The view's answer: the chosen value, or "" when the menu was dismissed. Only the first
    // answer after opening counts.
    Q_INVOKABLE void sec(const QString &deger);

signals:
    void degisti();
    void acildi();
    void secildi(const QString &deger);

private:
    bool _acik = false;
    QString _baslik;
    QVariantList _ogeler;
    QPointF _konum;
};
