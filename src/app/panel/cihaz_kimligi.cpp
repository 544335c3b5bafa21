/*
 * Loads the device identity from the store's "cihaz" entry as a JSON object. When any of its three
 * texts is missing or empty, it makes a fresh set and writes it back, so later starts reuse it.
 */
#include "cihaz_kimligi.h"

#include "depo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUuid>

namespace {

QString rastgeleMac()
{
    // A locally administered unicast address: stable per installation, not the hardware's.
    quint8 b[6];
    for (auto &x : b)
        x = quint8(QRandomGenerator::system()->bounded(256));
    // Clears the multicast bit and sets the locally administered bit, so a first byte of 0xFF
    // becomes 0xFE.
    b[0] = (b[0] & 0xFC) | 0x02;
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
}

} // namespace

QCoro::Task<> CihazKimligi::hazirla()
{
    Depo &depo = _depo;
    const auto kayitli = depo.oku(QStringLiteral("cihaz"));
    if (kayitli) {
        const QJsonObject o = QJsonDocument::fromJson(kayitli->toUtf8()).object();
        _mac = o.value(QStringLiteral("mac")).toString();
        _key = o.value(QStringLiteral("key")).toString();
        _belirtec = o.value(QStringLiteral("belirtec")).toString();
    }
    // One missing field replaces all three, including the ones that were read.
    if (_mac.isEmpty() || _key.isEmpty() || _belirtec.isEmpty()) {
        _mac = rastgeleMac();
        _key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Id128 gives 32 hex digits without braces or hyphens, unlike the key's form.
        _belirtec = QUuid::createUuid().toString(QUuid::Id128);
        const QJsonObject o{{QStringLiteral("mac"), _mac}, {QStringLiteral("key"), _key},
                            {QStringLiteral("belirtec"), _belirtec}};
        depo.yaz(QStringLiteral("cihaz"), QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    co_return;
}
