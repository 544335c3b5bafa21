// The real program started twice on the same data folder: one window. The later start hands its
// account to the running copy and ends with exit code 0; the running copy comes out of the taskbar
// and checks the account as it checks one given at start, then shows home again.
#include "demo_sunucu.h"
#include "depo.h"
#include "shell_oturum.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

TEST(TekKopya, SecondStartHandsItsAccountToTheRunningCopy)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu ilk;
    DemoSunucu ikinci({S("--user"), S("ikinci"), S("--password"), S("gizli2"), S("--live"), S("12")});
    ASSERT_TRUE(ilk.calisiyor());
    ASSERT_TRUE(ikinci.calisiyor());
    oturum.sessizBaslat();
    ASSERT_TRUE(oturum.anaEkranaGel(ilk)) << oturum.iz().toStdString();
    const QString pencere = oturum.pencere();
    ASSERT_FALSE(pencere.isEmpty());
    if (oturum.pencereYoneticisiVar()) {
        oturum.xdotool({S("windowminimize"), S("--sync"), pencere});
        ASSERT_TRUE(ShellOturum::bekle([&] { return oturum.durum().contains(S("_NET_WM_STATE_HIDDEN")); }))
            << oturum.durum().toStdString();
    }

    QProcess sonraki;
    sonraki.setProcessEnvironment(oturum.ortam());
    sonraki.start(S(VELMORA_PLAYER), {S("--server"), ikinci.adres(), S("--username"), S("ikinci"), S("--password"),
                                      S("gizli2"), S("--ao"), S("null")});
    ASSERT_TRUE(sonraki.waitForFinished(30000));
    EXPECT_EQ(sonraki.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sonraki.exitCode(), 0) << sonraki.readAllStandardError().toStdString();
    const QString sonrakiIz = QString::fromUtf8(sonraki.readAllStandardOutput());
    EXPECT_TRUE(sonrakiIz.contains(S(" handed-over"))) << sonrakiIz.toStdString();
    EXPECT_FALSE(sonrakiIz.contains(S(" view"))) << "the later start made no window";

    // The running copy took the account: the splash checks it (a second account check) and home
    // follows.
    ASSERT_TRUE(oturum.izBekle(S("second-start account"))) << oturum.iz().toStdString();
    ASSERT_TRUE(oturum.izBekle(S("account-checked"), 2, 60000)) << oturum.iz().toStdString();
    EXPECT_TRUE(oturum.izBekle(S(" catalogue\n"), 2, 60000)) << oturum.iz().toStdString();
    EXPECT_FALSE(oturum.iz().contains(S("gizli2"))) << "nothing secret in the trace";
    {
        Depo depo;
        ASSERT_TRUE(depo.ac(oturum.veriKlasoru() + S("/velmora.db")));
        EXPECT_EQ(depo.oku(S("hesap")), ikinci.adres().mid(7).chopped(1) + S("|ikinci"));
    }

    // Back out of the taskbar; one window.
    if (oturum.pencereYoneticisiVar())
        EXPECT_TRUE(ShellOturum::bekle([&] { return !oturum.durum().contains(S("_NET_WM_STATE_HIDDEN")); }))
            << oturum.durum().toStdString();
    const QStringList pencereler =
        oturum.xdotool({S("search"), S("--onlyvisible"), S("--name"), S("^Velmora Player$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(pencereler, QStringList{pencere});
    EXPECT_NE(oturum.oynatici().state(), QProcess::NotRunning);
}

} // namespace
