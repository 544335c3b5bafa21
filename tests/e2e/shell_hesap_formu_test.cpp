// The account form of the real program: first start without a stored account, a wrong password,
// the form again with server and user name kept, the right password, the home screen.
#include "demo_sunucu.h"
#include "shell_oturum.h"

#include <gtest/gtest.h>

namespace {

// A screenshot once the picture has settled (two equal shots in a row), saved under the name.
QImage kararliGoruntu(ShellOturum &oturum, const QString &ad)
{
    QImage once = oturum.goruntu();
    for (int i = 0; i < 12; ++i) {
        QThread::msleep(150);
        const QImage simdi = oturum.goruntu();
        if (!simdi.isNull() && simdi == once)
            break;
        once = simdi;
    }
    return oturum.goruntu(ad);
}

void yaz(ShellOturum &oturum, const QString &metin)
{
    oturum.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), oturum.pencere()});
    oturum.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), metin});
}

TEST(ShellHesapFormu, FirstStartWrongPasswordThenRightPasswordReachesHome)
{
    ShellOturum oturum;
    if (!oturum.hazir())
        GTEST_SKIP() << "Xvfb is needed (scripts/setup installs it)";
    DemoSunucu sunucu;
    ASSERT_TRUE(sunucu.calisiyor());

    // No arguments and a new home folder: no account is known, the form asks for one.
    oturum.panelKur(DemoPanel::taban(sunucu));
    oturum.baslat({});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("splash Hesap bilgilerinizi girin."))) << oturum.iz().toStdString();
    ASSERT_FALSE(oturum.pencere().isEmpty());
    // The form is asked for before the window is shown; the screenshot waits for its first frame.
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("first-frame"))) << oturum.iz().toStdString();
    kararliGoruntu(oturum, QStringLiteral("shell_hesap_formu_ilk"));

    // The server field has the focus; Tab goes on to the user name and the password.
    yaz(oturum, sunucu.adres());
    oturum.tus({QStringLiteral("Tab")});
    yaz(oturum, sunucu.kullanici());
    oturum.tus({QStringLiteral("Tab")});
    yaz(oturum, QStringLiteral("yanlis"));
    oturum.tus({QStringLiteral("Return")});

    // Refused: the reason without a retry promise, and the form again.
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("splash Kullanıcı adı ya da şifre yanlış"))) << oturum.iz().toStdString();
    kararliGoruntu(oturum, QStringLiteral("shell_hesap_formu_yanlis_sifre"));
    EXPECT_FALSE(oturum.iz().contains(QStringLiteral("15 sn")));
    EXPECT_FALSE(oturum.iz().contains(QStringLiteral("home-frame")));

    // Server and user name are kept; the password field has the focus.
    yaz(oturum, sunucu.sifre());
    oturum.tus({QStringLiteral("Return")});
    ASSERT_TRUE(oturum.izBekle(QStringLiteral("home-frame"))) << oturum.iz().toStdString();
    kararliGoruntu(oturum, QStringLiteral("shell_hesap_formu_ana_ekran"));
}

} // namespace
