import QtQuick
import QtQuick.Controls
import Velmora

// The splash's account form: server address, user name and password, "BAĞLAN" and "Vazgeç".
// Enter sends it, Escape closes it.
Rectangle {
    id: form
    required property AcilisGorunum sayfa
    required property Acilis ekran
    width: 460 * sayfa.k
    height: formSutun.height + 40 * sayfa.k
    radius: 14 * sayfa.k
    color: Tema.panelZemin
    border.color: Tema.panelCerceve

    Component.onCompleted: {
        sunucu.text = ekran.formSunucu
        kullanici.text = ekran.formKullanici
        const ilk = sunucu.text === "" ? sunucu : sifre
        ilk.forceActiveFocus()
    }
    Keys.onEscapePressed: ekran.formuKapat()

    Column {
        id: formSutun
        anchors.centerIn: parent
        width: parent.width - 40 * sayfa.k
        spacing: 10 * sayfa.k

        Text {
            text: Dil.dil("Hesap") + Dil.bos
            color: Tema.metin
            font.bold: true
            font.pixelSize: 20 * sayfa.k
            textFormat: Text.PlainText
        }
        component Alan: TextField {
            width: parent.width
            font.pixelSize: 15 * sayfa.k
            color: Tema.metin
            placeholderTextColor: Tema.formIpucu
            selectByMouse: true
            background: Rectangle {
                radius: 6
                color: Tema.alanZemin
                border.width: parent.activeFocus ? 2 : 1
                border.color: parent.activeFocus ? Tema.vurgu : Tema.solukCerceve
            }
            Keys.onReturnPressed: form.gonder()
            Keys.onEnterPressed: form.gonder()
            Keys.onEscapePressed: ekran.formuKapat()
        }
        Alan {
            id: sunucu
            objectName: "sunucuAlani"
            placeholderText: Dil.dil("Sunucu adresi") + Dil.bos
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        }
        Alan {
            id: kullanici
            objectName: "kullaniciAlani"
            placeholderText: Dil.dil("Kullanıcı adı") + Dil.bos
            inputMethodHints: Qt.ImhNoAutoUppercase
        }
        Alan {
            id: sifre
            objectName: "sifreAlani"
            placeholderText: Dil.dil("Şifre") + Dil.bos
            echoMode: TextInput.Password
        }
        Row {
            spacing: 12 * sayfa.k
            KirmiziDugme {
                yazi: Dil.dil("BAĞLAN") + Dil.bos
                boyut: 16 * sayfa.k
                onBasildi: form.gonder()
            }
            IkinciDugme {
                yazi: Dil.dil("Vazgeç") + Dil.bos
                onBasildi: ekran.formuKapat()
            }
        }
    }
    function gonder() { ekran.hesapGir(sunucu.text, kullanici.text, sifre.text) }
}
