import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Impact
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/impact": where the user's money went, the public month, the
// donate card and, for managers, the ledger's editors.
Item {
    id: root

    // Made when first opened.
    property DonationSheet donation: null

    function donate(): void {
        if (!root.donation) {
            root.donation = donationSheet.createObject(root) as DonationSheet;
            root.donation.finished.connect(() => page.load());
        }
        root.donation.openWith(page.donationOptions);
    }

    Component.onCompleted: firstLoad.start()

    ImpactPageState {
        id: page
    }

    // Once the screen is laid out.
    Timer {
        id: firstLoad

        interval: 0
        onTriggered: page.load()
    }

    Component {
        id: donationSheet

        DonationSheet {}
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(420, root.width - 40)
        spacing: 12
        visible: page.status !== "shown"

        KitBusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.status === "waiting"
            running: visible
        }

        Text {
            width: parent.width
            visible: page.status === "failed"
            horizontalAlignment: Text.AlignHCenter
            text: page.error
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.body
        }

        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.status === "failed"
            highlighted: true
            text: L10n.t.retry
            onClicked: page.load()
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        visible: page.status === "shown"
        contentHeight: content.implicitHeight + 52
        // Scrolled or pulled, the list stays below the page header.
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: {
            if (scroller.contentY < -72)
                page.load();
        }

        Column {
            id: content

            // Two columns from a page of 900 px, whatever its margins.
            readonly property bool twoColumns: scroller.width >= 900

            objectName: "impactContent"
            y: 26
            x: (scroller.width - width) / 2
            width: Math.min(scroller.width - 48, 1180)
            spacing: 16

            GridLayout {
                width: parent.width
                columns: content.twoColumns ? 2 : 1
                columnSpacing: 16
                rowSpacing: 16

                Column {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 6
                    Layout.alignment: Qt.AlignTop
                    spacing: 16

                    EntranceFade {
                        width: parent.width
                        height: heroCard.height

                        ImpactHero {
                            id: heroCard

                            width: parent.width
                            hero: page.hero
                        }
                    }

                    ImpactCards {
                        width: parent.width
                        split: page.split
                        payments: page.payments
                    }
                }

                Column {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 5
                    Layout.alignment: Qt.AlignTop
                    spacing: 16

                    EntranceFade {
                        width: parent.width
                        height: publicCard.height
                        delay: 120

                        PublicCard {
                            id: publicCard

                            width: parent.width
                            month: page.publicMonth
                            onLedgerRequested: page.openLedger()
                        }
                    }

                    EntranceFade {
                        width: parent.width
                        height: donateCard.height
                        delay: 200

                        MCard {
                            id: donateCard

                            width: parent.width

                            Column {
                                width: parent.width
                                spacing: 10

                                Row {
                                    spacing: 6

                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: Glyphs.heart
                                        textFormat: Text.PlainText
                                        color: ImpactPalette.heart
                                        font.family: Glyphs.family
                                        font.pixelSize: 18
                                    }

                                    Text {
                                        text: L10n.t.ipDoneaza
                                        textFormat: Text.PlainText
                                        color: ImpactPalette.heart
                                        font: MText.adjust(MText.body, 17, 700)
                                    }
                                }

                                Text {
                                    width: parent.width
                                    text: L10n.t.ipDonatiaIntraInAcelasiRegistru(String(page.charityShare))
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    color: MTokens.textSecondary
                                    font: MText.small
                                }

                                AppButton {
                                    width: parent.width
                                    highlighted: true
                                    enabled: page.donationsEnabled
                                    text: L10n.t.ipDoneaza
                                    tone: ImpactPalette.charity
                                    onClicked: root.donate()
                                }
                            }
                        }
                    }
                }
            }

            Loader {
                id: admin

                width: parent.width
                active: page.canManage
                asynchronous: true
                onLoaded: (admin.item as AdminPanel).published.connect(() => page.load())

                sourceComponent: AdminPanel {}
            }

            Text {
                width: parent.width
                text: page.footnote
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textTertiary
                font: MText.small
            }
        }
    }
}
