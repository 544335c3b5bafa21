#pragma once

// Small pieces the benchmark programs that start the player share.
#include <QProcessEnvironment>
#include <QString>

#include <algorithm>
#include <vector>

// The median of a series of timings; 0 for none.
inline double ortanca(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The environment of a program started as on first use: its home and data, settings and cache
// folders inside `ev`, and its start-up trace on standard output.
inline QProcessEnvironment ilkKullanimOrtami(const QString &ev)
{
    QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
    o.insert(QStringLiteral("VELMORA_STARTUP_TRACE"), QStringLiteral("1"));
    o.insert(QStringLiteral("HOME"), ev);
    o.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/data"));
    o.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/config"));
    o.insert(QStringLiteral("XDG_CACHE_HOME"), ev + QStringLiteral("/cache"));
    return o;
}
