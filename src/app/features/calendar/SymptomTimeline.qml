pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The calendar's symptom timeline: a window of whole days with one line per
// symptom, the conditions, medications and appointments beside them, moved,
// zoomed and regrouped here; a symptom line's menu acts on its series.
Rectangle {
    id: root

    // The grid scrolls inside the card, which takes the height it is given.
    property bool fillHeight: false
    property bool compact: false
    property int reloadToken: 0
    readonly property var colors: timelineState.colors(MTokens.dark)

    // After every successful series action.
    signal changed

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 2 * column.y
    radius: 14
    color: root.colors.card
    border.width: MTokens.dark ? 1 : 0.5
    border.color: root.colors.border

    Component.onCompleted: timelineState.start()

    SymptomTimelineState {
        id: timelineState

        compact: root.compact
        reloadToken: root.reloadToken
        onSeriesChanged: root.changed()
        onUndoOffered: text => undoNotice.show(text, L10n.t.tlUndo, "")
        onSeverityAsked: (seriesId, title, initial) => severityDialog.open({
                seriesId: seriesId,
                title: title,
                severity: initial
            })
        onDeleteAsked: (seriesId, title, body) => {
            root.pendingDelete = seriesId;
            deleteDialog.made().ask(title, body);
        }
    }

    property real pendingDelete: 0
    property real menuSeries: 0

    Column {
        id: column

        x: root.compact ? 16 : 20
        y: x
        width: root.width - 2 * x
        height: root.fillHeight ? root.height - 2 * y : implicitHeight
        spacing: 0

        Row {
            id: titleRow

            width: parent.width
            spacing: 10

            Rectangle {
                width: 34
                height: 34
                radius: 10
                color: Qt.alpha(root.colors.blue, 0.10)

                Text {
                    anchors.centerIn: parent
                    text: Glyphs.ganttChart
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 18
                    color: root.colors.blue
                }
            }

            Column {
                width: titleRow.width - 34 - buttons.width - 20
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    width: parent.width
                    text: L10n.t.tlTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 16, 600)
                    color: root.colors.text
                }

                Text {
                    width: parent.width
                    text: timelineState.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 12, 400)
                    color: root.colors.secondary
                }
            }

            // Back and Forward keep the grid's left-to-right order.
            Row {
                id: buttons

                LayoutMirroring.enabled: false
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                TimelineRoundButton {
                    glyph: Glyphs.chevronLeft
                    tip: L10n.t.tlPrevious
                    colors: root.colors
                    onClicked: timelineState.back()
                }

                AppButton {
                    id: todayButton

                    height: 32
                    implicitHeight: 32
                    text: L10n.t.tlToday
                    enabled: timelineState.offset !== 0
                    onClicked: timelineState.goToday()

                    contentItem: Text {
                        text: todayButton.text
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.body, 12.5, 600)
                        color: todayButton.enabled ? root.colors.text : root.colors.secondary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        radius: height / 2
                        color: root.colors.control
                        border.width: todayButton.visualFocus ? 2 : 0
                        border.color: root.colors.blue
                    }
                }

                TimelineRoundButton {
                    glyph: Glyphs.chevronRight
                    tip: L10n.t.tlNext
                    colors: root.colors
                    onClicked: timelineState.forward()
                }
            }
        }

        Item {
            width: 1
            height: 12
        }

        Flow {
            width: parent.width
            spacing: 12

            TimelineModePicker {
                options: [L10n.t.tlModeConditions, L10n.t.imRingSymptoms, L10n.t.tlModeBody]
                current: timelineState.mode
                compact: root.compact
                colors: root.colors
                onChosen: index => timelineState.mode = index
            }

            Row {
                spacing: 6
                height: 32

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.zoomIn
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: root.colors.muted
                }

                Slider {
                    id: zoomSlider

                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: root.compact ? 120 : 150
                    width: implicitWidth
                    implicitHeight: 32
                    from: 0
                    to: 4
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: timelineState.zoom
                    Accessible.name: timelineState.zoomLabel
                    onMoved: timelineState.zoom = Math.round(zoomSlider.value)

                    background: Rectangle {
                        x: zoomSlider.leftPadding
                        y: zoomSlider.topPadding + zoomSlider.availableHeight / 2 - 2
                        width: zoomSlider.availableWidth
                        height: 4
                        radius: 2
                        color: root.colors.control

                        Rectangle {
                            width: zoomSlider.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            color: root.colors.blue
                        }

                        Repeater {
                            model: 5

                            delegate: Rectangle {
                                required property int index

                                x: zoomSlider.availableWidth * index / 4 - 1.5
                                y: 0.5
                                width: 3
                                height: 3
                                radius: 1.5
                                color: index / 4 <= zoomSlider.visualPosition ? Qt.alpha(root.colors.thumb, 0.7) : root.colors.muted
                            }
                        }
                    }

                    handle: Rectangle {
                        x: zoomSlider.leftPadding + zoomSlider.visualPosition * (zoomSlider.availableWidth - width)
                        y: zoomSlider.topPadding + zoomSlider.availableHeight / 2 - 8
                        width: 16
                        height: 16
                        radius: 8
                        color: root.colors.thumb
                        border.width: zoomSlider.visualFocus ? 2 : 1
                        border.color: zoomSlider.visualFocus ? root.colors.blue : Qt.alpha(root.colors.shadow, zoomSlider.pressed ? 0.3 : 0.15)
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.zoomOut
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: root.colors.muted
                }

                Text {
                    width: Math.max(84, implicitWidth)
                    anchors.verticalCenter: parent.verticalCenter
                    text: timelineState.zoomLabel
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.body, 12.5, 400)
                    color: root.colors.secondary
                }
            }
        }

        Item {
            width: parent.width
            height: 3

            ProgressBar {
                width: parent.width
                height: 2
                indeterminate: true
                visible: timelineState.loading && timelineState.hasData
            }
        }

        Item {
            width: 1
            height: timelineState.checkShown ? 6 : 0
        }

        TimelineCheckCard {
            width: parent.width
            visible: timelineState.checkShown
            height: visible ? implicitHeight : 0
            question: timelineState.checkQuestion
            lastNoted: timelineState.checkLastNoted
            compact: root.compact
            colors: root.colors
            onStillHave: timelineState.stillHave()
            onGone: timelineState.itsGone()
            onLater: timelineState.later()
        }

        Item {
            width: 1
            height: 6
        }

        Flickable {
            id: body

            width: parent.width
            height: root.fillHeight ? Math.max(0, column.height - y - 10 - legend.height) : contentHeight
            contentHeight: bodyColumn.height
            interactive: root.fillHeight
            clip: root.fillHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: bodyColumn

                width: body.width

                TimelineMessage {
                    width: parent.width
                    visible: timelineState.failed
                    title: L10n.t.tlLoadError
                    actionLabel: L10n.t.tlRetry
                    colors: root.colors
                    onAction: timelineState.load()
                }

                Item {
                    width: parent.width
                    height: 80
                    visible: !timelineState.hasData && !timelineState.failed

                    KitBusyIndicator {
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                        running: parent.visible
                    }
                }

                // The grid keeps its days left to right in every language.
                TimelineCanvas {
                    id: canvas

                    LayoutMirroring.enabled: false
                    width: parent.width
                    height: implicitHeight
                    visible: timelineState.hasData
                    timeline: timelineState
                    dark: MTokens.dark
                    compact: root.compact
                    Accessible.name: timelineState.subtitle
                    onSeriesTapped: (seriesId, x, y) => root.openMenu(seriesId, x, y)

                    AppToolTip {
                        x: Math.min(canvas.tipPosition.x + 12, canvas.width - width)
                        y: canvas.tipPosition.y + 16
                        delay: 250
                        visible: canvas.tip !== ""
                        text: canvas.tip
                    }
                }

                TimelineMessage {
                    width: parent.width
                    visible: timelineState.empty
                    title: L10n.t.tlEmptyTitle
                    hint: L10n.t.tlEmptyHint
                    colors: root.colors
                }
            }
        }

        Item {
            width: 1
            height: 10
        }

        Row {
            id: legend

            spacing: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 46
                height: 8
                radius: 4

                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: root.colors.scale[0]
                    }
                    GradientStop {
                        position: 0.25
                        color: root.colors.scale[1]
                    }
                    GradientStop {
                        position: 0.5
                        color: root.colors.scale[2]
                    }
                    GradientStop {
                        position: 0.75
                        color: root.colors.scale[3]
                    }
                    GradientStop {
                        position: 1
                        color: root.colors.scale[4]
                    }
                }
            }

            Text {
                text: L10n.t.tlLegendSeverity
                textFormat: Text.PlainText
                font: MText.adjust(MText.body, 11.5, 400)
                color: root.colors.secondary
            }
        }
    }

    function openMenu(seriesId: real, x: real, y: real): void {
        root.menuSeries = seriesId;
        const point = canvas.mapToItem(root, x, y);
        seriesMenu.open({
            x: point.x,
            y: point.y,
            seriesOpen: timelineState.isOpen(seriesId)
        });
    }

    NoticeWithAction {
        id: undoNotice

        objectName: "undoNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: Math.min(560, root.width - 24)
        onNavigate: timelineState.undo()
    }

    OnDemandPopup {
        id: seriesMenu

        parentItem: root
        popup: KitMenu {
            id: menu

            property bool seriesOpen: true

            // Back to the grid, whose chosen row the keys left there.
            onClosed: canvas.forceActiveFocus()

            MenuItem {
                height: 48
                text: menu.seriesOpen ? L10n.t.tlMenuClose : L10n.t.tlMenuReopen
                onTriggered: {
                    if (menu.seriesOpen)
                        timelineState.closeSeries(root.menuSeries);
                    else
                        timelineState.reopenSeries(root.menuSeries);
                }
            }

            MenuItem {
                height: 48
                text: L10n.t.tlMenuNoteToday
                onTriggered: timelineState.logToday(root.menuSeries)
            }

            MenuItem {
                id: deleteItem

                height: 48
                text: L10n.t.tlMenuDelete
                onTriggered: timelineState.deleteSeries(root.menuSeries)

                contentItem: Text {
                    text: deleteItem.text
                    textFormat: Text.PlainText
                    color: root.colors.red
                    font: deleteItem.font
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: deleteItem.leftPadding
                }
            }
        }
    }

    OnDemandPopup {
        id: severityDialog

        parentItem: root
        popup: TimelineSeverityDialog {
            id: severityPopup

            label: timelineState.severityText(severityPopup.severity)
            onSaved: (seriesId, severity) => timelineState.saveSeverity(seriesId, severity)
        }
    }

    OnDemandPopup {
        id: deleteDialog

        parentItem: root
        popup: KitConfirmDialog {
            confirmLabel: L10n.t.tlDelete
            cancelLabel: L10n.t.tlCancel
            destructive: true
            onAccepted: timelineState.confirmDelete(root.pendingDelete)
        }
    }
}
