import QtQuick
import QtQuick.Controls
import Velmora

// The home screen's view: menu column on the left, three strips on the right, exit confirmation.
ArkaPlan {
    id: sayfa
    readonly property real k: Math.min(2.0, Math.max(0.6, width / 1280))
    property alias ekran: ekran

    focus: true
    Keys.onPressed: (olay) => { olay.accepted = ekran._tus(olay.key) }
    StackView.onActivated: ekran.yenile()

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

    // A tile that knows whether the pointer is over it and runs its action on a click.
    component Vurgulu: Item {
        id: vurgulu
        property bool ustunde: alan.containsMouse
        signal tiklandi()
        MouseArea {
            id: alan
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: vurgulu.tiklandi()
        }
    }

    component Baslik: Text {
        color: "white"
        font.bold: true
        font.pixelSize: 17 * sayfa.k
        textFormat: Text.PlainText
    }

    component BosYazi: Text {
        color: "#9E9E9E"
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
            text: (Dil.surum, Dil.dil("İçerik yok"))
        }
        YatayListe {
            visible: serit.liste.length > 0
            anchors.fill: parent
            model: serit.liste
            spacing: 12 * sayfa.k
            delegate: Vurgulu {
                id: kutu
                required property var modelData
                width: 123 * sayfa.k
                height: ListView.view.height
                onTiklandi: ekran.afisAc(kutu.modelData)
                Item {
                    anchors.fill: parent
                    anchors.margins: 6 * sayfa.k
                    scale: kutu.ustunde ? 1.05 : 1
                    Behavior on scale { NumberAnimation { duration: 150 } }
                    Rectangle {
                        id: govde
                        anchors.fill: parent
                        radius: 6
                        clip: true
                        color: "#151726"
                        Image {
                            id: resim
                            anchors.fill: parent
                            source: AgResim.adres(kutu.modelData.resim)
                            sourceSize.width: 300
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            cache: false
                            visible: status === Image.Ready
                        }
                        AfisYedek {
                            anchors.fill: parent
                            visible: resim.status !== Image.Ready
                            olcek: sayfa.k
                            kare: 46 * sayfa.k
                            oynat: 38 * sayfa.k
                            ustBosluk: 18 * sayfa.k
                            logoKenar: 10 * sayfa.k
                            altBosluk: 30 * sayfa.k
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: ad.implicitHeight + 26 * sayfa.k
                            gradient: Gradient {
                                GradientStop { position: 0; color: "transparent" }
                                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.9) }
                            }
                            Text {
                                id: ad
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 * sayfa.k }
                                text: kutu.modelData.ad
                                color: "white"
                                font.bold: true
                                font.pixelSize: 13 * sayfa.k
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                            }
                        }
                        Rectangle {
                            readonly property string puan: kutu.modelData.puan
                            visible: puan !== "" && puan !== "0"
                            anchors { top: parent.top; right: parent.right; margins: 5 * sayfa.k }
                            width: puanSatir.implicitWidth + 8 * sayfa.k
                            height: puanSatir.implicitHeight + 4 * sayfa.k
                            radius: 4
                            color: "black"
                            Row {
                                id: puanSatir
                                anchors.centerIn: parent
                                Text { text: "\u2605 "; color: "#FFC107"; font.bold: true; font.pixelSize: 9.5 * sayfa.k; textFormat: Text.PlainText }
                                Text { text: parent.parent.puan; color: "white"; font.bold: true; font.pixelSize: 9.5 * sayfa.k; textFormat: Text.PlainText }
                            }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: "transparent"
                        border.width: 2
                        border.color: kutu.ustunde ? "white" : "transparent"
                    }
                }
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
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.85) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.45) }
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
                                GradientStop { position: 0; color: "#3A2E8C" }
                                GradientStop { position: 1; color: "#5B46D8" }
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
                            color: "white"
                            font.pixelSize: 20 * sayfa.k
                            textFormat: Text.PlainText
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: satir.width - 54 * sayfa.k
                            text: satir.modelData.ad
                            color: "white"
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
            color: "#BDBDBD"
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

            Baslik { text: (Dil.surum, Dil.dil("Son İzlenen Kanallar")) }
            Item {
                width: parent.width
                height: ekran.sonKanallar.length === 0 ? bosKanal.implicitHeight : 54 * sayfa.k
                BosYazi {
                    id: bosKanal
                    visible: ekran.sonKanallar.length === 0
                    text: (Dil.surum, Dil.dil("Henüz kanal izlenmedi"))
                }
                YatayListe {
                    visible: ekran.sonKanallar.length > 0
                    anchors.fill: parent
                    model: ekran.sonKanallar
                    spacing: 8 * sayfa.k
                    delegate: Vurgulu {
                        id: karo
                        required property var modelData
                        width: 80 * sayfa.k
                        height: ListView.view.height
                        onTiklandi: ekran.kanalAc(karo.modelData.sid)
                        Rectangle {
                            anchors.fill: parent
                            radius: 4
                            color: Qt.rgba(0, 0, 0, 0.4)
                            border.width: 2
                            border.color: karo.ustunde ? "white" : "#777777"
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
                                    color: "white"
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
            Baslik { text: (Dil.surum, Dil.dil("Yeni Eklenen Filmler")) }
            AfisSeridi { objectName: "filmSeridi"; liste: ekran.filmler }

            Item { width: 1; height: 6 * sayfa.k }
            Baslik { text: (Dil.surum, Dil.dil("Yeni Eklenen Diziler")) }
            AfisSeridi { objectName: "diziSeridi"; liste: ekran.diziler }
        }
    }

    // The exit confirmation.
    Dialog {
        id: cikis
        objectName: "cikisSorusu"
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 24
        background: Rectangle { color: "#3A3A3A"; radius: 8 }
        onClosed: ekran.cikisCevap(false)

        contentItem: Column {
            spacing: 20
            Text {
                text: (Dil.surum, Dil.dil("Uygulamadan çıkılsın mı?"))
                color: "white"
                font.pixelSize: 17
                textFormat: Text.PlainText
            }
            Row {
                anchors.right: parent.right
                spacing: 12
                IkinciDugme {
                    yazi: (Dil.surum, Dil.dil("Hayır"))
                    basinca: () => ekran.cikisCevap(false)
                }
                KirmiziDugme {
                    id: evet
                    objectName: "evetDugmesi"
                    yazi: (Dil.surum, Dil.dil("Evet"))
                    boyut: 15
                    basinca: () => ekran.cikisCevap(true)
                }
            }
        }
        onOpened: evet.forceActiveFocus()
    }
    Connections {
        target: ekran
        function onCikisAcikChanged() {
            if (ekran.cikisAcik)
                cikis.open()
            else
                cikis.close()
        }
    }

    Component.onCompleted: {
        sayfa.forceActiveFocus()
        ekran.ac()
    }
}
