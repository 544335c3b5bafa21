#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

// Runs tools/demo-server as a child process on a free loopback port for one test or fixture.
class DemoSunucu
{
public:
    // Starts the server with extra command-line arguments and waits for its address line.
    explicit DemoSunucu(const QStringList &argumanlar = {});
    ~DemoSunucu();

    bool calisiyor() const { return !_adres.isEmpty(); }
    // Base address, for example "http://127.0.0.1:41234/".
    QString adres() const { return _adres; }
    QString kullanici() const { return _kullanici; }
    QString sifre() const { return _sifre; }

private:
    std::unique_ptr<QProcess> _surec;
    QString _adres, _kullanici, _sifre;
};
