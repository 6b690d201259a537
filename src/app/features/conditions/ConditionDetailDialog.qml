pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets

// One condition in a dialog card: its header, doctor, summary, the way to
// link existing items and its timeline. `changed` follows every change made
// here, so that the opener reloads its own list.
Popup {
    id: root

    // Held as a script object, whose keys are read by name.
    readonly property var view: detail.view

    signal changed

    function openFor(entry: var): void {
        detail.open(entry);
        root.open();
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(760, parent ? parent.width - 32 : 760)
    height: Math.min(820, parent ? parent.height - 32 : 820)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 24
        color: MTokens.background
        border.width: 0.5
        border.color: MTokens.hairline
    }

    ConditionDetailState {
        id: detail

        onChanged: root.changed()
        onDeleted: root.close()
    }

    ConditionFormSheet {
        id: form

        onSaved: entry => detail.edited(entry)
    }

    LinkPickerSheet {
        id: picker

        onFinished: linked => detail.afterLinking(linked)
    }

    KitConfirmDialog {
        id: confirm

        confirmLabel: L10n.t.cdDelete
        destructive: true
        onDecided: confirmed => {
            if (confirmed)
                detail.remove();
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column

            width: parent.width
            spacing: 14

            DetailHeader {
                width: parent.width
                view: detail.view
                busy: detail.busy
                onEdit: form.openFor(detail.entry)
                onToggle: detail.toggleClosed()
                onRemove: confirm.ask(L10n.t.cdDelete, L10n.t.cdDeleteConfirm(root.view.name ?? ""))
            }

            AppButton {
                objectName: "trackPregnancy"
                width: parent.width
                visible: root.view.opensPregnancy === true
                text: L10n.t.pgOpenTracker
                onClicked: PregnancyRequests.openPregnancy(detail.entry, true)
            }

            MSectionHeader {
                width: parent.width
                visible: detail.doctor !== undefined && detail.doctor !== null
                title: L10n.t.cdMainDoctor
            }

            CareContactCard {
                id: doctor

                width: parent.width
                visible: detail.doctor !== undefined && detail.doctor !== null
            }

            Binding {
                target: doctor
                property: "contact"
                value: detail.doctor
                when: doctor.visible
            }

            // A new key is a new card, which loads again.
            Repeater {
                model: root.visible ? [detail.summaryKey] : []

                ConditionSummaryCard {
                    width: column.width
                    conditionId: root.view.id
                    color: root.view.accent
                }
            }

            AppButton {
                width: parent.width
                text: L10n.t.cdLinkExisting
                onClicked: picker.openFor(root.view.id)
            }

            MSectionHeader {
                width: parent.width
                title: L10n.t.cdTimeline
            }

            MSkeleton {
                width: parent.width
                height: 64
                visible: !detail.loaded
            }

            MCard {
                width: parent.width
                visible: detail.loaded && detail.rows.length === 0

                Text {
                    width: parent.width
                    text: L10n.t.cdTimelineEmpty
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }

            Repeater {
                model: detail.rows

                Column {
                    id: line

                    required property var modelData

                    width: column.width

                    Text {
                        visible: line.modelData.heading !== undefined
                        text: line.modelData.heading ?? ""
                        textFormat: Text.PlainText
                        color: MTokens.textTertiary
                        font: MText.adjust(MText.caption, 12, 600)
                    }

                    TimelineRow {
                        width: line.width
                        visible: line.modelData.heading === undefined
                        row: line.modelData
                        unlinkable: line.modelData.unlinkable
                        unlinkLabel: L10n.t.cdUnlink
                        onUnlink: detail.unlink(line.modelData.type, line.modelData.id)
                    }
                }
            }
        }
    }
}
