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

    dugmeler: Component {
        Flow {
            spacing: 12 * sayfa.s
            Repeater {
                model: film.dugmeler
                delegate: Loader {
                    required property var modelData
                    sourceComponent: modelData.birincil ? birincil : ikincil
                    Component {
                        id: birincil
                        KirmiziDugme {
                            objectName: "izleDugmesi"
                            yazi: modelData.yazi
                            boyut: 17
                            otoOdak: true
                            onBasildi: film.izle(modelData.konum)
                        }
                    }
                    Component {
                        id: ikincil
                        IkinciDugme {
                            objectName: "bastanDugmesi"
                            yazi: modelData.yazi
                            onBasildi: film.izle(modelData.konum)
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
