import QtQuick
import QtQuick.Templates as T
import Velmora

// The home screen's view: menu column on the left, three strips on the right, exit confirmation.
ArkaPlan {
    id: sayfa
    readonly property real k: Math.min(2.0, Math.max(0.6, width / 1280))
    property alias ekran: ekran

    focus: true
    Keys.onPressed: (olay) => { olay.accepted = ekran._tus(olay.key) }
    T.StackView.onActivated: {
        ekran.yenile()
        ekran.gosterildi(sayfa)
    }

    AnaEkran { id: ekran }

    // A horizontal strip: a purely vertical wheel turn scrolls it sideways and stays here.
    component YatayListe: ListView {
        id: liste
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (tekerlek) => {
                const dy = tekerlek.pixelDelta.y !== 0 ? tekerlek.pixelDelta.y : tekerlek.angleDelta.y
                if (tekerlek.angleDelta.x !== 0 || tekerlek.pixelDelta.x !== 0 || dy === 0) {
                    tekerlek.accepted = false
                    return
                }
                const enFazla = Math.max(liste.originX, liste.originX + liste.contentWidth - liste.width)
                liste.contentX = Math.max(liste.originX, Math.min(enFazla, liste.contentX - dy))
                tekerlek.accepted = true
            }
        }
    }

    component Baslik: Text {
        color: Tema.metin
        font.bold: true
        font.pixelSize: 17 * sayfa.k
        textFormat: Text.PlainText
    }

    component BosYazi: Text {
        color: Tema.solukYazi
        font.pixelSize: 13 * sayfa.k
        textFormat: Text.PlainText
    }

    component AfisSeridi: Item {
        id: serit
        property var liste: []
        width: parent.width
        height: liste.length === 0 ? bos.implicitHeight : 178 * sayfa.k
        BosYazi {
            id: bos
            visible: serit.liste.length === 0
            text: Dil.dil("İçerik yok") + Dil.bos
        }
        YatayListe {
            visible: serit.liste.length > 0
            anchors.fill: parent
            model: serit.liste
            spacing: 12 * sayfa.k
            delegate: AnaAfisKarosu {
                required property var modelData
                width: 123 * sayfa.k
                height: ListView.view.height
                afis: modelData
                k: sayfa.k
                onBasildi: ekran.afisAc(modelData)
            }
        }
    }

    // Left column: logo, menu, expiry.
    Rectangle {
        id: sutun
        width: parent.width * 0.125
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Tema.menuSutunBas }
            GradientStop { position: 1; color: Tema.menuSutunSon }
        }

        Image {
            id: logo
            x: sutun.width * 0.06
            y: sayfa.height * 0.07
            width: sutun.width * 0.88
            height: width * implicitHeight / Math.max(1, implicitWidth)
            source: Tema.logo
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }

        Column {
            id: menu
            anchors.top: logo.bottom
            anchors.topMargin: 30 * sayfa.k
            width: parent.width
            Repeater {
                model: ekran.menu
                delegate: Item {
                    id: satir
                    required property var modelData
                    required property int index
                    readonly property bool secili: ekran.secim === index
                    objectName: "menu" + index
                    width: menu.width - 8 * sayfa.k
                    height: 44 * sayfa.k
                    // Purple gradient with rounded right corners for the highlighted row.
                    Item {
                        anchors.fill: parent
                        clip: true
                        visible: satir.secili
                        Rectangle {
                            x: -radius
                            width: parent.width + radius
                            height: parent.height
                            radius: 10 * sayfa.k
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Tema.secimBas }
                                GradientStop { position: 1; color: Tema.secimSon }
                            }
                        }
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12 * sayfa.k
                        spacing: 10 * sayfa.k
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: satir.modelData.ikon
                            color: Tema.metin
                            font.pixelSize: 20 * sayfa.k
                            textFormat: Text.PlainText
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: satir.width - 54 * sayfa.k
                            text: satir.modelData.ad
                            color: Tema.metin
                            font.pixelSize: 16 * sayfa.k
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onEntered: ekran.sec(satir.index)
                        onClicked: ekran.calistir(satir.index)
                    }
                }
            }
        }

        Text {
            objectName: "bitis"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: sayfa.height * 0.06
            width: parent.width
            text: ekran.bitis
            color: Tema.bitisYazi
            font.pixelSize: 11 * sayfa.k
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    // Right area: the three strips.
    Flickable {
        id: sag
        anchors { left: sutun.right; right: parent.right; top: parent.top; bottom: parent.bottom
                  leftMargin: 28 * sayfa.k; rightMargin: 20 * sayfa.k }
        contentHeight: seritler.height + 40 * sayfa.k
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: seritler
            y: 28 * sayfa.k
            width: sag.width
            spacing: 12 * sayfa.k

            Baslik { text: Dil.dil("Son İzlenen Kanallar") + Dil.bos }
            Item {
                width: parent.width
                height: ekran.sonKanallar.length === 0 ? bosKanal.implicitHeight : 54 * sayfa.k
                BosYazi {
                    id: bosKanal
                    visible: ekran.sonKanallar.length === 0
                    text: Dil.dil("Henüz kanal izlenmedi") + Dil.bos
                }
                YatayListe {
                    visible: ekran.sonKanallar.length > 0
                    anchors.fill: parent
                    model: ekran.sonKanallar
                    spacing: 8 * sayfa.k
                    delegate: TemelDugme {
                        id: karo
                        required property var modelData
                        objectName: "kanalKarosu"
                        width: 80 * sayfa.k
                        height: ListView.view.height
                        // The arrow keys stay with the home menu.
                        focusPolicy: Qt.NoFocus
                        onBasildi: ekran.kanalAc(karo.modelData.sid)
                        contentItem: Rectangle {
                            radius: 4
                            color: Tema.kanalKaroZemin
                            border.width: 2
                            border.color: karo.vurgu ? Tema.cerceve : Tema.kanalKaroCerceve
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - 8 * sayfa.k
                                spacing: 3 * sayfa.k
                                KanalLogo {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    adres: karo.modelData.logo
                                    kenar: 26 * sayfa.k
                                }
                                Text {
                                    width: parent.width
                                    text: karo.modelData.ad
                                    color: Tema.metin
                                    font.bold: true
                                    font.pixelSize: 8.5 * sayfa.k
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 6 * sayfa.k }
            Baslik { text: Dil.dil("Yeni Eklenen Filmler") + Dil.bos }
            AfisSeridi { objectName: "filmSeridi"; liste: ekran.filmler }

            Item { width: 1; height: 6 * sayfa.k }
            Baslik { text: Dil.dil("Yeni Eklenen Diziler") + Dil.bos }
            AfisSeridi { objectName: "diziSeridi"; liste: ekran.diziler }
        }
    }

    // The exit confirmation, made the first time it is asked for (not with the page, which the
    // start-up waits for; loaded by address, so its controls are loaded only then); it gives the
    // focus back to the page when it closes.
    Loader {
        id: cikis
        anchors.fill: parent
    }
    Connections {
        target: ekran
        function onCikisAcikChanged() {
            if (ekran.cikisAcik) {
                if (!cikis.item)
                    cikis.setSource("CikisSorusu.qml", { ekran: ekran })
                cikis.item.open()
            } else if (cikis.item) {
                cikis.item.close()
            }
        }
    }

    Component.onCompleted: {
        sayfa.forceActiveFocus()
        ekran.ac()
    }
}
