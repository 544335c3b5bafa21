#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// One message of the panel's poll answer.
struct PanelMesaji
{
    qint64 id = 0;
    QString baslik, metin;
};

// The panel's answer to a message poll, read. Any thread.
struct MesajYaniti
{
    enum class Sonuc {
        Mesajlar,     // "durum" is "ok" and "mesajlar" a list (maybe empty)
        SonrakiTaban, // not UTF-8 JSON (or nested too deep), or "mesajlar" not a list: ask the next base
        Bitti,        // not an object, or "durum" not "ok": the poll ends without messages
    };

    Sonuc sonuc = Sonuc::SonrakiTaban;
    // In the answer's order; elements that are not objects, or whose "id" is not an integer (a
    // number or a text holding one), are left out. "baslik" and "metin" are read as texts: a
    // number as its JSON text, anything else but a text empty.
    QList<PanelMesaji> mesajlar;

    // Linear in the body's size, however many members or elements it has.
    static MesajYaniti oku(QByteArrayView govde);
};
