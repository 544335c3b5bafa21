#pragma once

#include "depo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A store file in a temp folder for one test, and what was written to it as a freshly opened
// store reads it back.
struct GeciciDepo
{
    GeciciDepo() { EXPECT_TRUE(depo.ac(klasor.filePath(QStringLiteral("kv.db")))); }

    QString kayitli(const QString &anahtar)
    {
        depo.bekle();
        Depo yeni;
        EXPECT_TRUE(yeni.ac(depo.dosyaYolu()));
        return yeni.oku(anahtar).value_or(QString());
    }

    QTemporaryDir klasor;
    Depo depo;
};
