import QtQuick
import QtQuick.Controls
import Velmora

// The film page: the detail frame with "İzle", or "Devam et" and "Baştan izle".
Iskelet {
    id: sayfa
    objectName: "filmDetay"
    property var afis
    ekran: FilmDetay {
        id: film
        afis: sayfa.afis
    }

    // The button that opened the player takes the focus again when the player closes.
    property int acanDugme: 0
    odakHedefi: () => sayfa.dugme(sayfa.acanDugme)

    dugmeler: Component {
        Flow {
            spacing: 12 * sayfa.s
            Repeater {
                // By count: the buttons stay (and keep the focus) while their texts change.
                model: film.dugmeSayisi
                delegate: Loader {
                    id: yer
                    required property int index
                    readonly property var veri: film.dugmeler[index] || ({})
                    sourceComponent: index === 0 ? birincil : ikincil
                    Component {
                        id: birincil
                        KirmiziDugme {
                            objectName: "izleDugmesi"
                            yazi: yer.veri.yazi || ""
                            boyut: 17
                            otoOdak: true
                            onBasildi: { sayfa.acanDugme = yer.index; film.izle(yer.veri.konum) }
                        }
                    }
                    Component {
                        id: ikincil
                        IkinciDugme {
                            objectName: "bastanDugmesi"
                            yazi: yer.veri.yazi || ""
                            onBasildi: { sayfa.acanDugme = yer.index; film.izle(yer.veri.konum) }
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        sayfa.forceActiveFocus()
        film.baslat()
    }
}
