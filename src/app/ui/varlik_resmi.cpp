#include "varlik_resmi.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcVarlik, "velmora.assets")

namespace {
const QString saglayiciAdi = QStringLiteral("varlik");
const QString klasor = QStringLiteral(":/qt/qml/Velmora/assets/img/");
} // namespace

VarlikResmi::VarlikResmi()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

void VarlikResmi::kur(QQmlEngine *motor)
{
    // Several engines or repeated theme creation add the provider only once each.
    if (motor && !motor->imageProvider(saglayiciAdi))
        motor->addImageProvider(saglayiciAdi, new VarlikResmi);
}

QImage VarlikResmi::requestImage(const QString &id, QSize *boyut, const QSize &istenen)
{
    // Only a plain file name of the folder: nothing outside it is reachable through the id.
    const QString ad = QFileInfo(id).fileName();
    QImageReader okuyucu(klasor + ad, QFileInfo(ad).suffix().toLatin1());
    // With detection off the suffix alone picks the decoder, so no other format plugin is tried.
    okuyucu.setAutoDetectImageFormat(false);
    const QSize asil = okuyucu.size();
    if (boyut)
        *boyut = asil;
    if (asil.isValid() && (istenen.width() > 0 || istenen.height() > 0)) {
        // One side given: the other follows the picture's proportions.
        QSize hedef = istenen;
        // For a 1920x1080 picture asked as 0x540, the width becomes 1920*540/1080 = 960; qMax
        // keeps both sides at least 1.
        if (hedef.width() <= 0)
            hedef.setWidth(qMax(1, asil.width() * hedef.height() / qMax(1, asil.height())));
        else if (hedef.height() <= 0)
            hedef.setHeight(qMax(1, asil.height() * hedef.width() / qMax(1, asil.width())));
        okuyucu.setScaledSize(hedef);
    }
    QImage resim = okuyucu.read();
    // A failed read is logged and the null image is still returned.
    if (resim.isNull())
        qCWarning(lcVarlik).noquote() << "picture not read:" << ad << okuyucu.errorString();
    return resim;
}
