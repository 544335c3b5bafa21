#pragma once

#include "kaynak_hesap.h"

#include <QString>
#include <QStringList>

#include <qcorotask.h>

#include <optional>

class Kok;
class PencereHizmeti;

namespace Uygulama {

// What needs no window, started as early as the host can: `hesap`, the account the host parsed
// from `argumanlar` (HesapKaynagi::argumanlardan), is handed to the root's account source and,
// when there is one, its catalogue is asked for on a thread of its own (the splash's first attempt
// takes it); `--ao NAME` sets the audio output of every player. Answers whether the catalogue was
// asked for. Called once, right after the root.
bool onHazirlik(Kok &kok, const QStringList &argumanlar, std::optional<KaynakHesap> hesap);

// The application's entry. The host calls it once its window exists (hidden) and the native
// services are registered; it runs the start-up sequence over `kok` and completes when the root
// view runs.
// `katalogOnceIstendi` is what onHazirlik answered.
QCoro::Task<> main(Kok &kok, PencereHizmeti &pencere, bool katalogOnceIstendi);

// The value of the option `ad` among `argumanlar` (`--ad VALUE` or `--ad=VALUE`), or empty.
QString argumanDegeri(const QStringList &argumanlar, const QString &ad);

} // namespace Uygulama
