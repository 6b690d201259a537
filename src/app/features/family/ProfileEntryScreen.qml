pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Features.Shell
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The person chooser: from 900 px of width the brand panel beside a grid of
// badges, the carousel below; add a person, join a shared one, share the
// selected one by code (outside the gate), continue as the selected person.
Rectangle {
    id: root

    property bool gate: false
    readonly property bool wide: root.width >= 900
    property real enterProgress: 0
    // The content's entrance, eased.
    property real intro: 0
    // The gleam across the logo: 0 to 1 while it runs, else -1.
    property real logoSweep: -1
    // The pointer over the wide screen, each axis from -1 to 1.
    property point pointer: Qt.point(0, 0)

    signal entered

    color: MTokens.background

    ProfileEntryScreenState {
        id: chooser

        gate: root.gate
        onEntering: enterAnimation.start()
        onEntered: root.entered()
        onAnimateCarouselTo: (index) => carousel.motion.animateTo(index)
        onJumpCarouselTo: (index) => {
            if (!carousel.motion.dragging)
                carousel.motion.jumpTo(index);
        }
        Component.onCompleted: {
            chooser.start();
            introAnimation.start();
        }
    }

    NumberAnimation {
        id: introAnimation

        target: root
        property: "intro"
        from: 0
        to: 1
        duration: 700
        easing.type: Easing.OutCubic
    }

    // A gleam 5 s after the last one ended: one about every 6.8 s.
    Timer {
        interval: 5000
        running: root.visible && Motion.looping && !gleam.running
        onTriggered: gleam.start()
    }

    SequentialAnimation {
        id: gleam

        NumberAnimation {
            target: root
            property: "logoSweep"
            from: 0
            to: 1
            duration: 1800
        }

        PropertyAction {
            target: root
            property: "logoSweep"
            value: -1
        }
    }

    HoverHandler {
        enabled: root.wide
        onPointChanged: {
            if (root.width > 0 && root.height > 0 && hovered)
                root.pointer = Qt.point(point.position.x / root.width * 2 - 1, point.position.y / root.height * 2 - 1);
        }
        onHoveredChanged: {
            if (!hovered)
                root.pointer = Qt.point(0, 0);
        }
    }

    NumberAnimation {
        id: enterAnimation

        target: root
        property: "enterProgress"
        from: 0
        to: 1
        duration: 520
        easing.type: Easing.InOutQuad
        onFinished: chooser.finishEnter()
    }

    FirstFrameMark {
        name: "the person chooser"
    }


    ChooserBrandPanel {
        id: brandPanel

        objectName: "chooserBrandPanel"
        // On the start side, which the people's column keeps clear of in
        // either direction of the text.
        anchors.left: parent.left
        anchors.top: parent.top
        visible: root.wide
        width: Math.max(320, Math.min(440, 0.34 * root.width))
        height: root.height
        pointer: root.pointer
        intro: root.intro
        enter: root.enterProgress
        sweep: root.logoSweep
    }

    // The compact layout's box, at most 560 by 900 with rounded corners, in
    // the middle of the window; the wide layout's content takes the window.
    Item {
        id: stage

        objectName: "chooserStage"
        anchors.centerIn: parent
        width: root.wide ? root.width : Math.min(560, root.width)
        height: root.wide ? root.height : Math.min(900, root.height)
        clip: !root.wide

        FamilyBackground {
            anchors.fill: parent
            visible: !root.wide
            // The carousel's lean moves the ribbons, as a tilt of the device would.
            offsetX: 0.9 * 18 * carousel.motion.lean
            intensity: 0.2 * root.intro + 0.8 * root.enterProgress
        }
    }

    // The box's corners, rounded by the page's own background around them:
    // no layer is drawn for a clip.
    Rectangle {
        anchors.fill: stage
        anchors.margins: -28
        visible: !root.wide
        radius: 56
        color: "transparent"
        border.width: 28
        border.color: MTokens.background
    }

    ColumnLayout {
        anchors.fill: stage
        anchors.leftMargin: root.wide ? brandPanel.width + 16 : 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 0
        opacity: Math.max(0, 1 - 0.35 * root.enterProgress) * root.intro
        transform: Translate {
            y: 20 * (1 - root.intro)
        }

        RowLayout {
            Layout.fillWidth: true
            // Clear of the window's own buttons, physically left and right.
            Layout.leftMargin: root.LayoutMirroring.enabled ? WindowStripInsets.right : WindowStripInsets.left
            Layout.rightMargin: root.LayoutMirroring.enabled ? WindowStripInsets.left : WindowStripInsets.right

            Text {
                visible: !root.gate
                text: Glyphs.arrowLeft
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.family: Glyphs.family
                font.pixelSize: 18
                // Back points to the start edge.
                rotation: root.LayoutMirroring.enabled ? 180 : 0

                TapButton {
                    id: back

                    objectName: "profilesBack"
                    anchors.fill: parent
                    Accessible.name: L10n.t.commonBack
                    onClicked: RootNavigator.pop()
                }

                FocusRing {
                    control: back
                    controlRadius: 4
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                text: L10n.localeTag.slice(0, 2).toUpperCase()
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            visible: !root.wide
            size: stage.height < 720 ? 52 : stage.height < 1000 ? 62 : 84
            compact: stage.height < 1000
            sweep: root.logoSweep
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            text: chooser.heading
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font.pixelSize: root.wide ? 30 : 20
            font.weight: root.wide ? Font.Bold : Font.DemiBold
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            visible: chooser.subheading !== ""
            text: chooser.subheading
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font.pixelSize: root.wide ? 15 : 14
        }

        Item {
            id: peopleArea

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 12

            SkeletonBadges {
                anchors.centerIn: parent
                visible: chooser.loading
                count: root.wide ? 2 : 1
            }

            MCard {
                anchors.centerIn: parent
                visible: chooser.failed
                width: 380
                radius: 20

                Column {
                    width: parent.width
                    spacing: 10

                    MIconBadge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: Glyphs.cloudOff
                        color: MTokens.textTertiary
                        size: 44
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.t.fpLoadError
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }

                    AppButton {
                        objectName: "chooserRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L10n.t.tryAgain
                        onClicked: chooser.retry()
                    }
                }
            }

            Flow {
                id: grid

                readonly property int columns: BadgeMetrics.gridColumns(chooser.count)
                readonly property real badgeWidth: BadgeMetrics.gridWidth(Math.min(peopleArea.width, 920), grid.columns)

                visible: root.wide && !chooser.loading && !chooser.failed
                anchors.centerIn: parent
                width: Math.min(peopleArea.width, grid.columns * grid.badgeWidth + (grid.columns - 1) * 24)
                spacing: 24

                Repeater {
                    model: root.wide ? chooser.people : []

                    delegate: GridBadge {
                        chooserState: chooser
                        cardWidth: grid.badgeWidth
                        pointer: root.pointer
                        logoSweep: root.logoSweep
                        enter: root.enterProgress
                    }
                }
            }

            BadgeCarousel {
                id: carousel

                readonly property size badge: BadgeMetrics.sizeFor(Math.min(peopleArea.width, 560), peopleArea.height)

                anchors.centerIn: parent
                width: parent.width
                visible: !root.wide && !chooser.loading && !chooser.failed && chooser.count > 0
                people: carousel.visible ? chooser.people : []
                initialIndex: chooser.selectedIndex
                cardWidth: carousel.badge.width
                cardHeight: carousel.badge.height
                enter: root.enterProgress
                onCentred: (index) => chooser.selectedIndex = index
                onSelected: (index) => chooser.continueWith(index)
            }
        }

        CarouselDots {
            Layout.alignment: Qt.AlignHCenter
            visible: !root.wide
            count: chooser.count
            index: chooser.selectedIndex
            color: MTokens.accent
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            visible: !root.wide && chooser.count > 1
            spacing: 8

            Text {
                text: Glyphs.moveHorizontal
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.family: Glyphs.family
                font.pixelSize: 18
            }

            Text {
                text: L10n.t.fpSwipeHint
                textFormat: Text.PlainText
                color: MTokens.textSecondary
            }
        }

        AppButton {
            objectName: "chooserAdd"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            visible: !chooser.loading && !chooser.failed && (root.wide || chooser.count <= 1)
            flat: true
            glyph: Glyphs.plus
            text: L10n.t.fpAddProfile
            onClicked: addSheet.open({})
        }

        AppButton {
            objectName: "chooserShare"
            Layout.alignment: Qt.AlignHCenter
            visible: chooser.shareLabel !== ""
            flat: true
            text: chooser.shareLabel
            onClicked: shareSheet.open({
                "personId": chooser.sharePersonId
            })
        }

        ContinueButton {
            objectName: "chooserContinue"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            Layout.preferredWidth: Math.min(400, root.width - 48)
            Layout.preferredHeight: 56
            label: chooser.continueLabel
            enabled: chooser.continueEnabled
            progress: root.enterProgress
            onTapped: chooser.continueWith(-1)
        }

        AppButton {
            objectName: "chooserOtherAccount"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            Layout.bottomMargin: 10
            visible: root.gate
            enabled: !chooser.signingOut
            flat: true
            text: L10n.t.fpUseOtherAccount
            onClicked: chooser.useAnotherAccount()
        }
    }

    // Made when first opened: the chooser's first frame shows neither.
    OnDemandPopup {
        id: addSheet

        parentItem: root
        popup: AddProfileSheet {
            onCreated: (sheet) => chooser.takeCreated(sheet)
            onScanRequested: joinScreen.open({})
        }
    }

    OnDemandPopup {
        id: shareSheet

        parentItem: root
        popup: PersonShareSheet {}
    }

    OnDemandPopup {
        id: joinScreen

        parentItem: root
        popup: JoinPersonScreen {
            onJoined: (personId) => chooser.takeJoined(personId)
        }
    }
}
