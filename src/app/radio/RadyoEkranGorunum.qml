import QtQuick
import QtQuick.Controls
import Velmora

// The radio screen's view: header, category column, station column and the now-playing panel.
// Everything it shows and does comes from RadyoEkran; it only lays out and forwards input.
ArkaPlan {
    id: sayfa
    readonly property real s: Math.min(1.6, Math.max(0.7, width / 1280))
    readonly property real satir: 50
    property alias ekran: ekran

    focus: true
    Keys.onPressed: (olay) => { olay.accepted = ekran._tus(olay.key) }

    RadyoEkran { id: ekran }

    // Scrolls a column so that its highlighted row is visible (the rule is the screen's).
    function kaydir(liste, indeks) {
        if (!liste.visible || liste.height <= 0)
            return
        liste.contentY = ekran.kaydirma(indeks, liste.contentY, liste.height, liste.contentHeight)
    }
    Connections {
        target: ekran
        function onKaydir() {
            Qt.callLater(() => {
                sayfa.kaydir(katListe, ekran.katIndeks)
                sayfa.kaydir(istListe, ekran.istIndeks)
            })
        }
    }

    // A dark column whose border shows that it has the keyboard focus.
    component Sutun: Rectangle {
        property bool odakta: false
        color: Qt.rgba(0, 0, 0, 0.55)
        radius: 8 * sayfa.s
        border.width: 1.5
        border.color: odakta ? Qt.rgba(1, 1, 1, 0.4) : Tema.saydam
        clip: true
    }

    // One row of a column: highlight gradient, pointer tint, separator, hand pointer.
    component Satir: Item {
        id: kutu
        property bool secili: false
        property bool odakta: false
        signal tiklandi()
        height: sayfa.satir

        Rectangle {
            anchors.fill: parent
            visible: kutu.secili
            opacity: kutu.odakta ? 1 : 0.4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Tema.secimBas }
                GradientStop { position: 1; color: Tema.secimSon }
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: !kutu.secili && alan.containsMouse
            color: "#22FFFFFF"
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Qt.rgba(1, 1, 1, 0.07)
        }
        MouseArea {
            id: alan
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: kutu.tiklandi()
        }
    }

    // A round button of the now-playing panel; after a press the keys go back to the screen.
    component PanelDugmesi: TemelDugme {
        id: dugme
        property string simge
        property real cap: 48 * sayfa.s
        property bool ana: false

        focusPolicy: Qt.NoFocus
        implicitWidth: cap
        implicitHeight: cap

        background: Rectangle {
            radius: width / 2
            color: dugme.ana ? (dugme.vurgu ? Qt.lighter(Tema.vurgu, 1.15) : Tema.vurgu)
                             : (dugme.vurgu ? Tema.dugmeZeminVurgu : Tema.alanZemin)
            border.width: dugme.ana ? 0 : 1
            border.color: Tema.solukCerceve
        }
        contentItem: Item {
            RadyoSimge {
                anchors.centerIn: parent
                ad: dugme.simge
                boy: dugme.cap * (dugme.ana ? 0.42 : 0.4)
                renk: dugme.ana ? Tema.birincilUstu : Tema.metin
            }
        }
    }

    // Header: back button, radio symbol, title, number of stations.
    Item {
        id: baslik
        anchors { left: parent.left; right: parent.right; top: parent.top
                  leftMargin: 24 * sayfa.s; rightMargin: 24 * sayfa.s; topMargin: 16 * sayfa.s }
        height: 48 * sayfa.s

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16 * sayfa.s
            GeriDugme {
                anchors.verticalCenter: parent.verticalCenter
                olcek: sayfa.s
            }
            Rectangle {
                // A small radio set.
                anchors.verticalCenter: parent.verticalCenter
                width: 34 * sayfa.s
                height: 24 * sayfa.s
                radius: 4 * sayfa.s
                color: Tema.vurgu
                Rectangle {
                    x: parent.width * 0.14
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height * 0.55
                    height: width
                    radius: width / 2
                    color: Tema.birincilUstu
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: parent.width * 0.14
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.3
                    height: parent.height * 0.12
                    color: Tema.birincilUstu
                }
                Rectangle {
                    x: parent.width * 0.25
                    y: -height * 0.8
                    width: 2 * sayfa.s
                    height: 12 * sayfa.s
                    rotation: -35
                    transformOrigin: Item.Bottom
                    color: Tema.vurgu
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Dil.dil("Radyo") + Dil.bos
                color: Tema.metin
                font.bold: true
                font.pixelSize: 26 * sayfa.s
                textFormat: Text.PlainText
            }
        }
        Text {
            objectName: "istasyonSayisi"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: Dil.dil("{0} istasyon", [ekran.toplam]) + Dil.bos
            color: Tema.solukYazi
            font.pixelSize: 15 * sayfa.s
            textFormat: Text.PlainText
        }
    }

    Text {
        objectName: "radyoYok"
        visible: ekran.toplam === 0
        anchors { left: parent.left; right: parent.right; top: baslik.bottom; bottom: parent.bottom }
        text: Dil.dil("Bu hesapta radyo istasyonu yok") + Dil.bos
        color: Tema.solukYazi
        font.pixelSize: 20 * sayfa.s
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    Item {
        id: govde
        visible: ekran.toplam > 0
        anchors { left: parent.left; right: parent.right; top: baslik.bottom; bottom: parent.bottom
                  margins: 24 * sayfa.s; topMargin: 18 * sayfa.s }
        readonly property real aralik: 14 * sayfa.s

        // Categories: 20 % of the window.
        Sutun {
            id: katSutun
            x: 0
            width: sayfa.width * 0.2 - govde.aralik
            height: parent.height
            odakta: ekran.katOdakta
            ListView {
                id: katListe
                objectName: "katListe"
                anchors.fill: parent
                anchors.margins: 1.5
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: ekran.kategoriler
                ScrollBar.vertical: ScrollBar {}
                delegate: Satir {
                    id: katSatir
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    secili: ekran.katIndeks === index
                    odakta: ekran.katOdakta
                    onTiklandi: {
                        ekran.katTikla(index)
                        sayfa.forceActiveFocus()
                    }
                    Text {
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                                  leftMargin: 14 * sayfa.s; rightMargin: 10 * sayfa.s }
                        // "Tümü" is the screen's own text; the others are the server's names.
                        text: katSatir.index === 0 ? Dil.dil(katSatir.modelData.ad) + Dil.bos : katSatir.modelData.ad
                        color: Tema.metin
                        font.pixelSize: 15 * sayfa.s
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        // Stations: 30 % of the window.
        Sutun {
            id: istSutun
            x: sayfa.width * 0.2
            width: sayfa.width * 0.3 - govde.aralik
            height: parent.height
            odakta: !ekran.katOdakta
            ListView {
                id: istListe
                objectName: "istListe"
                anchors.fill: parent
                anchors.margins: 1.5
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: ekran.istasyonlar
                ScrollBar.vertical: ScrollBar {}
                delegate: Satir {
                    id: istSatir
                    required property var modelData
                    required property int index
                    readonly property bool calan: ekran.calanSid !== "" && ekran.calanSid === modelData.sid
                    width: ListView.view.width
                    secili: ekran.istIndeks === index
                    odakta: !ekran.katOdakta
                    onTiklandi: {
                        ekran.istTikla(index)
                        sayfa.forceActiveFocus()
                    }
                    KanalLogo {
                        id: logo
                        x: 10 * sayfa.s
                        anchors.verticalCenter: parent.verticalCenter
                        adres: istSatir.modelData.logo
                        kenar: 36
                    }
                    Text {
                        anchors { left: logo.right; right: durum.left; verticalCenter: parent.verticalCenter
                                  leftMargin: 12 * sayfa.s; rightMargin: 8 * sayfa.s }
                        text: istSatir.modelData.ad
                        color: Tema.metin
                        font.pixelSize: 15 * sayfa.s
                        font.bold: istSatir.calan
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                    Item {
                        id: durum
                        anchors { right: parent.right; rightMargin: 14 * sayfa.s; verticalCenter: parent.verticalCenter }
                        width: istSatir.calan ? 18 * sayfa.s : 0
                        height: 18 * sayfa.s
                        Ekolayzir {
                            visible: istSatir.calan && ekran.caliyor
                            anchors.centerIn: parent
                            boy: 16 * sayfa.s
                            renk: Tema.vurgu
                        }
                        RadyoSimge {
                            visible: istSatir.calan && !ekran.caliyor
                            anchors.centerIn: parent
                            ad: "dur"
                            boy: 16 * sayfa.s
                            renk: Tema.vurgu
                        }
                    }
                }
            }
            Text {
                objectName: "kategoriBos"
                visible: istListe.count === 0
                anchors.fill: parent
                anchors.margins: 16 * sayfa.s
                text: Dil.dil("Bu kategoride istasyon yok") + Dil.bos
                color: Tema.solukYazi
                font.pixelSize: 15 * sayfa.s
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        // Now playing: the rest.
        Item {
            id: panel
            x: sayfa.width * 0.5
            width: parent.width - x
            height: parent.height

            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 32 * sayfa.s, 520 * sayfa.s)
                spacing: 18 * sayfa.s

                KanalLogo {
                    anchors.horizontalCenter: parent.horizontalCenter
                    adres: ekran.calan ? ekran.calan.logo : ""
                    kenar: 180 * sayfa.s
                    radius: 12 * sayfa.s
                }
                Text {
                    objectName: "calanAdi"
                    width: parent.width
                    text: ekran.calan ? ekran.calan.ad : Dil.dil("Bir istasyon seçin") + Dil.bos
                    color: Tema.metin
                    font.bold: true
                    font.pixelSize: 26 * sayfa.s
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Item {
                    width: parent.width
                    height: 26 * sayfa.s
                    Text {
                        objectName: "durumSatiri"
                        visible: ekran.durumMesaji !== "" || !ekran.halka
                        anchors.fill: parent
                        text: (ekran.durumMesaji !== "" ? Dil.dil(ekran.durumMesaji) : Dil.dil(ekran.durumYazisi)) + Dil.bos
                        color: ekran.durumMesaji !== "" ? "#00E5FF" : Tema.solukYazi
                        font.pixelSize: 15 * sayfa.s
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    BusyIndicator {
                        visible: ekran.durumMesaji === "" && ekran.halka
                        running: visible
                        anchors.centerIn: parent
                        width: 26 * sayfa.s
                        height: width
                        palette.dark: Tema.vurgu
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 22 * sayfa.s
                    PanelDugmesi {
                        anchors.verticalCenter: parent.verticalCenter
                        simge: "onceki"
                        ipucu: Dil.dil("Önceki (PgUp)") + Dil.bos
                        onBasildi: { ekran._komsu(-1); sayfa.forceActiveFocus() }
                    }
                    PanelDugmesi {
                        objectName: "oynatDugmesi"
                        anchors.verticalCenter: parent.verticalCenter
                        ana: true
                        cap: 72 * sayfa.s
                        simge: ekran.caliyor ? "dur" : "oynat"
                        ipucu: Dil.dil("Oynat / Duraklat (Space)") + Dil.bos
                        onBasildi: { ekran._duraklat(); sayfa.forceActiveFocus() }
                    }
                    PanelDugmesi {
                        anchors.verticalCenter: parent.verticalCenter
                        simge: "sonraki"
                        ipucu: Dil.dil("Sonraki (PgDn)") + Dil.bos
                        onBasildi: { ekran._komsu(1); sayfa.forceActiveFocus() }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14 * sayfa.s
                    PanelDugmesi {
                        anchors.verticalCenter: parent.verticalCenter
                        cap: 40 * sayfa.s
                        simge: ekran.sessizMod || ekran.ses === 0 ? "sessiz" : "ses"
                        ipucu: Dil.dil("Sessiz (M)") + Dil.bos
                        onBasildi: { ekran._sessizDegis(); sayfa.forceActiveFocus() }
                    }
                    Slider {
                        id: sesCubugu
                        objectName: "sesCubugu"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 220 * sayfa.s
                        from: 0
                        to: 100
                        focusPolicy: Qt.NoFocus
                        value: ekran.ses
                        onMoved: ekran.sesSurukle(value)
                        onPressedChanged: {
                            if (!pressed) {
                                ekran.sesBirak()
                                sayfa.forceActiveFocus()
                            }
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        // A drag ends the binding; keys keep moving the handle afterwards.
                        Connections {
                            target: ekran
                            function onSesDegisti() { sesCubugu.value = ekran.ses }
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34 * sayfa.s
                        text: Math.round(ekran.ses)
                        color: Tema.metin
                        font.pixelSize: 15 * sayfa.s
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        sayfa.forceActiveFocus()
        Qt.callLater(() => sayfa.kaydir(istListe, ekran.istIndeks))
    }
}
