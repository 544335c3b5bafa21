#pragma once

#include <QString>

// How a new player draws video: libmpv's "hwdec" value, hardware rendering on/off, output scale.
struct VideoAyar
{
    QString hwdec = QStringLiteral("auto-safe");
    bool donanimCizim = true;
    double olcek = 1.0;

    // The configuration for the settings' hardware switch: on decodes and draws with the GPU
    // where libmpv finds it safe, off does both in software.
    static VideoAyar donanimla(bool donanim)
    {
        VideoAyar v;
        v.hwdec = donanim ? QStringLiteral("auto-safe") : QStringLiteral("no");
        v.donanimCizim = donanim;
        return v;
    }
};
