pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One lab report on a page of its own: its name and day, the pages of its
// document, the values to watch and every value by group, each against its
// range. It scrolls to `focusGroup` (a LabGroup, -1 for the top) once laid
// out. The opener gives the pages (`files`: [{source, isImage, isPdf}], null
// for none) and hears `pageChosen`; its `actions` come last, and `finish`
// leaves the page and reports the chosen action (`finished`).
FocusScope {
    id: root

    property var report: null
    property int focusGroup: -1
    property var files: null
    default property alias actions: actionsHolder.data
    readonly property string name: view.name

    readonly property bool wide: flick.width >= 760
    readonly property var groups: view.groups
    readonly property color alert: RecordPalette.alert(MTokens.dark)

    signal pageChosen(int index)
    signal finished(string action)

    function finish(action: string): void {
        PageStack.maybePop(root);
        root.finished(action);
    }

    function scrollToFocus(): void {
        const index = view.groupIndex(root.focusGroup);
        if (root.focusGroup < 0 || index < 0)
            return;
        const card = cards.itemAt(index);
        if (!card)
            return;
        const y = card.mapToItem(content, 0, 0).y - 0.04 * flick.height;
        scroll.to = Math.max(0, Math.min(y, flick.contentHeight - flick.height));
        scroll.restart();
    }

    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)
    Component.onCompleted: root.forceActiveFocus()
    onFocusGroupChanged: focusAfterLayout.restart()

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    LabReportView {
        id: view

        report: root.report
    }

    // The cards are laid out once the group is known.
    Timer {
        id: focusAfterLayout

        interval: 0
        onTriggered: root.scrollToFocus()
    }

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        contentHeight: content.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        NumberAnimation {
            id: scroll

            target: flick
            property: "contentY"
            duration: 350
            easing.type: Easing.OutCubic
        }

        Column {
            id: content

            x: root.wide ? 32 : 18
            y: 18
            width: flick.width - 2 * x
            spacing: 16

            CircleBackButton {
                colors: [RecordPalette.labStart, RecordPalette.labMiddle, RecordPalette.labEnd]
                size: 38
            }

            Row {
                width: parent.width
                spacing: 14

                LabReportMark {
                    initial: view.initial
                    size: 48
                }

                Column {
                    width: parent.width - 62
                    spacing: 2

                    Text {
                        width: parent.width
                        text: view.name
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: MText.adjust(MText.body, 22, Font.Medium)
                        color: MTokens.textPrimary
                    }

                    RecordText {
                        width: parent.width
                        role: RecordText.Secondary
                        text: view.subtitle
                        wrapMode: Text.Wrap
                    }
                }
            }

            Column {
                width: parent.width
                visible: pages.count > 0
                spacing: 8

                Flow {
                    width: parent.width
                    spacing: 10

                    Repeater {
                        id: pages

                        model: root.files ?? []

                        LabPageThumb {
                            id: thumb

                            required property var modelData
                            required property int index

                            file: thumb.modelData
                            onTapped: root.pageChosen(thumb.index)
                        }
                    }
                }

                RecordText {
                    role: RecordText.Faint
                    text: L10n.t.lrOpenPageHint
                }
            }

            LabValuesCard {
                width: parent.width
                visible: view.outside.length > 0
                title: L10n.t.lrToWatchTitle(view.outside.length)
                titleColor: root.alert
                borderColor: MTokens.at(root.alert, 0.25)
                rows: view.outside
            }

            Row {
                width: parent.width
                spacing: 14

                Repeater {
                    id: columns

                    model: root.wide ? 2 : 1

                    Column {
                        id: groupColumn

                        required property int index

                        width: root.wide ? (content.width - 14) / 2 : content.width
                        spacing: 14

                        Repeater {
                            model: root.groups.filter((_, i) => !root.wide || i % 2 === groupColumn.index)

                            LabValuesCard {
                                id: groupCard

                                required property var modelData

                                objectName: "groupCard"
                                width: groupColumn.width
                                title: L10n.format.upperCased(groupCard.modelData.label)
                                group: groupCard.modelData.group
                                count: groupCard.modelData.count
                                rows: groupCard.modelData.rows
                            }
                        }
                    }
                }
            }

            Item {
                id: actionsHolder

                width: parent.width
                height: childrenRect.height
            }
        }
    }

    // The group cards in group order, whichever column holds them.
    QtObject {
        id: cards

        function itemAt(index: int): Item {
            const column = columns.itemAt(root.wide ? index % 2 : 0);
            if (!column)
                return null;
            const inColumn = root.wide ? Math.floor(index / 2) : index;
            let seen = 0;
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i];
                if (child.objectName === "groupCard") {
                    if (seen === inColumn)
                        return child;
                    ++seen;
                }
            }
            return null;
        }
    }
}
