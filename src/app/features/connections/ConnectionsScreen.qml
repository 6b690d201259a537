pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Connections
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/connections": who holds a grant on each record the user
// manages on the platform, what each may do and read, revoking a grant,
// the doctor share links, and the way to the emergency card.
Item {
    id: root

    property var revoking: null

    function openActivity(grant: var): void {
        activitySheet.createObject(root, {
            title: grant.activityTitle,
            patientId: grant.patientId,
            grantId: grant.id
        }).open();
    }

    function askRevoke(grant: var): void {
        root.revoking = grant;
        confirm.open();
    }

    Component.onCompleted: firstLoad.start()

    ConnectionsScreenState {
        id: connections
    }

    // Once the screen is laid out.
    Timer {
        id: firstLoad

        interval: 0
        onTriggered: connections.load()
    }

    Component {
        id: activitySheet

        ActivitySheet {}
    }

    ConnectionsPages {
        id: pages
    }

    AppDialog {
        id: confirm

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(468, (confirm.parent ? confirm.parent.width : 516) - 48)
        modal: true
        title: root.revoking ? root.revoking.confirmTitle : ""
        onAccepted: connections.revoke(root.revoking.patientId, root.revoking.id)

        Label {
            width: Math.min(420, (confirm.parent ? confirm.parent.width : 516) - 96)
            text: L10n.t.cxRevokeBody
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        footer: DialogButtonBox {
            AppButton {
                text: L10n.t.cxCancel
                flat: true
                onClicked: confirm.reject()
            }

            AppButton {
                objectName: "cx-confirm"
                text: L10n.t.cxRevokeConfirm
                highlighted: true
                danger: true
                onClicked: confirm.accept()
            }
        }
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.cxTitle
        refreshable: connections.content === "shown"
        onRefresh: connections.load()

        // One of the three at a time; the frame sizes each child by its
        // implicit height, shown or not.
        Item {
            implicitWidth: 320
            implicitHeight: connections.content === "loading" ? skeletons.implicitHeight : connections.content === "error" ? errorCard.implicitHeight : shownList.implicitHeight

            Column {
                id: skeletons

                width: parent.width
                visible: connections.content === "loading"
                spacing: 12

                MSkeleton {
                    height: 96
                    radius: 20
                }

                MSkeleton {
                    height: 220
                    radius: 20
                }
            }

            MCard {
                id: errorCard

                width: parent.width
                visible: connections.content === "error"

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: L10n.t.cxError
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: MTokens.textPrimary
                        font: MText.body
                    }

                    AppButton {
                        objectName: "cx-retry"
                        text: L10n.t.cxRetry
                        highlighted: true
                        onClicked: connections.load()
                    }
                }
            }

            Column {
                id: shownList

                objectName: "cx-list"
                width: parent.width
                visible: connections.content === "shown"
                spacing: 12

                MCard {
                    width: parent.width

                    RowLayout {
                        width: parent.width
                        spacing: 12

                        MIconBadge {
                            Layout.alignment: Qt.AlignTop
                            icon: Glyphs.shieldCheck
                            color: MTokens.accent
                            size: 40
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: L10n.t.cxSecuredBy
                                textFormat: Text.PlainText
                                color: MTokens.textPrimary
                                font: MText.adjust(MText.body, 16, 700)
                            }

                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: L10n.t.cxIntro
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: MTokens.textSecondary
                                font: MText.body
                            }
                        }
                    }
                }

                MCard {
                    width: parent.width

                    RowLayout {
                        width: parent.width
                        spacing: 12

                        MIconBadge {
                            icon: Glyphs.qrCode
                            color: KitPalette.emergency
                            size: 40
                        }

                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: L10n.t.btEmergencyChip
                            textFormat: Text.PlainText
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 16, 700)
                        }

                        AppButton {
                            objectName: "cx-emergency-card"
                            text: L10n.t.cpDeschide
                            onClicked: PageStack.pushHosted(root, L10n.t.btEmergencyChip, pages.emergencyCard, true)
                        }
                    }
                }

                ShareLinksCard {
                    width: parent.width
                }

                Repeater {
                    model: connections.records

                    Column {
                        id: record

                        required property var modelData

                        width: parent.width
                        spacing: 12

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            visible: record.modelData.heading !== ""
                            topPadding: 8
                            text: record.modelData.heading
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textSecondary
                            font: MText.adjust(MText.body, 0, 700)
                        }

                        MCard {
                            width: parent.width
                            visible: record.modelData.own !== null && record.modelData.own !== undefined

                            ColumnLayout {
                                width: parent.width
                                spacing: 8

                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 12

                                    MIconBadge {
                                        icon: Glyphs.smartphone
                                        color: MTokens.accent
                                        size: 40
                                    }

                                    Text {
                                        Layout.fillWidth: true
                                        horizontalAlignment: Text.AlignLeft
                                        text: record.modelData.own ? record.modelData.own.title : ""
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        color: MTokens.textPrimary
                                        font: MText.adjust(MText.body, 16, 700)
                                    }

                                    StatusChip {
                                        label: L10n.t.cxThisApp
                                        tone: MTokens.accent
                                    }
                                }

                                Text {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: L10n.t.cxThisAppBody
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    color: MTokens.textSecondary
                                    font: MText.body
                                }
                            }
                        }

                        Repeater {
                            model: record.modelData.grants

                            GrantCard {
                                required property var modelData

                                width: record.width
                                grant: modelData
                                onActivityRequested: root.openActivity(modelData)
                                onRevokeRequested: root.askRevoke(modelData)
                            }
                        }

                        EmptyCard {
                            width: parent.width
                            visible: record.modelData.grants.length === 0
                            icon: Glyphs.unlink
                            color: MTokens.textSecondary
                            message: L10n.t.cxEmpty
                        }
                    }
                }
            }
        }
    }
}
