#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>

#include <QQuickView>

#include <atomic>

// The window-control service over the host's native window. The host creates it around its
// window and hands it to the application; the application never owns the window and asks this
// service to configure, show, change and finally destroy it.
class PencereHizmeti : public QObject
{
    Q_OBJECT
public:
    struct Secenekler
    {
        QSize boyut{1280, 760};
        QSize enAz{960, 580};
        bool ortala = true;
        QColor arkaPlan = Qt::black;
        QString baslik;
        bool yerelBaslikGizli = true;
    };

    explicit PencereHizmeti(QQuickView *pencere, QObject *parent = nullptr);

    QQuickView *pencere() const { return _pencere; }

    // Applies the options (leaving full screen, maximised or minimised first).
    void uygula(const Secenekler &s);
    void goster();
    void odakla();
    // Loads the application's root view into the window.
    bool icerikKur(const QUrl &kok);
    // Whether the scene has been handed to the renderer at least once: from then on the window
    // shows what the view holds.
    bool sahneVerildi() const { return _sahneVerildi.load(); }

    // While on, a native close request is held back and reported through kapatmaIstendi().
    void kapatmayiEngelle(bool acik) { _engelle = acik; }
    bool kapatmaEngelliMi() const { return _engelle; }
    // Destroys the window; the host then leaves its event loop.
    void yokEt();

    void tamEkran(bool acik);
    bool tamEkranMi() const;
    void buyut();
    void kucult();
    void geriYukle();
    bool buyukMu() const;
    void surukle();
    void kenardanBoyutla(Qt::Edges kenarlar);

signals:
    void kapatmaIstendi();
    void durumDegisti();
    void ilkKare();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QPointer<QQuickView> _pencere;
    bool _engelle = false;
    std::atomic<bool> _sahneVerildi{false};
};
