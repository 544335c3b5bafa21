/*
 * Builds a small QML object whose properties call into the process-wide Dil instance, and checks
 * that switching from Turkish to French re-evaluates those bindings. The check covers a plain
 * text, a text with a filled placeholder, and the exposed language code.
 */
#include "dil.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The binding pattern documented in dil.h follows language changes.
TEST(DilQml, BindingsFollowTheLanguage)
{
    Dil::ortak().kur(QStringLiteral("tr"));
    QQmlEngine motor;
    QQmlComponent bilesen(&motor);
    // Each text binding reads Dil.bos as well as calling Dil.dil, and the expectations after
    // kur("fr") rely on the binding being re-evaluated.
    bilesen.setData(R"(
        import QtQml
        import Velmora
        QtObject {
            property string baslik: Dil.dil("Ayarlar") + Dil.bos
            property string kanal: Dil.dil("Kanal: {0}", ["TRT 1", 2]) + Dil.bos
            property string kod: Dil.kod
        })", QUrl());
    std::unique_ptr<QObject> nesne(bilesen.create());
    ASSERT_TRUE(nesne) << bilesen.errorString().toStdString();
    EXPECT_EQ(nesne->property("baslik").toString(), QStringLiteral("Ayarlar"));
    Dil::ortak().kur(QStringLiteral("fr"));
    EXPECT_EQ(nesne->property("baslik").toString(), QStringLiteral("Paramètres"));
    EXPECT_EQ(nesne->property("kanal").toString(), QStringLiteral("Chaîne : TRT 1"));
    EXPECT_EQ(nesne->property("kod").toString(), QStringLiteral("fr"));
    // Turkish is restored because Dil::ortak() is shared by every test in the process.
    Dil::ortak().kur(QStringLiteral("tr"));
}

} // namespace
