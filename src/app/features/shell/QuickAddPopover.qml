pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Shell

// The quick-add popover over the whole window: the blurred backdrop, the
// plus turned cross over its button, and the panel with the composer and
// the grid of actions.
Popup {
    id: root

    property rect anchorRect: Qt.rect(0, 0, 0, 0)
    property Item backdrop: null
    property real progress: 0
    property bool expanded: false
    readonly property var panelBox: quickAdd.panel(root.anchorRect, root.width, root.height)

    signal routeChosen(string route)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: null
    onAboutToShow: {
        root.expanded = false;
        blur.refresh();
    }

    enter: Transition {
        NumberAnimation {
            property: "progress"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "progress"
            from: 1
            to: 0
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    QuickAddState {
        id: quickAdd

        dark: MTokens.dark
    }

    Item {
        anchors.fill: parent

        BackdropBlur {
            id: blur

            anchors.fill: parent
            visible: root.progress >= 0.01
            source: root.backdrop
            sigma: 8 * root.progress
        }

        Rectangle {
            anchors.fill: parent
            visible: root.progress >= 0.01
            color: MTokens.at(KitPalette.shadow, (MTokens.dark ? 0.25 : 0.06) * root.progress)
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.close()
        }

        PlusCircle {
            x: root.anchorRect.x + (root.anchorRect.width - width) / 2
            y: root.anchorRect.y + (root.anchorRect.height - height) / 2
            active: true
            progress: root.progress
            Accessible.role: Accessible.Button
            Accessible.name: L10n.t.trClose

            TapButton {
                id: closeButton

                anchors.fill: parent
                Accessible.name: L10n.t.trClose
                onClicked: root.close()
            }

            FocusRing {
                control: closeButton
                controlRadius: width / 2
            }
        }

        Rectangle {
            id: panel

            objectName: "quickAddPanel"
            x: root.panelBox.x
            y: root.panelBox.y
            width: root.panelBox.width
            height: Math.min(column.implicitHeight + 24, root.panelBox.maxHeight)
            radius: 22
            color: MTokens.surface
            border.width: 0.5
            border.color: MTokens.hairline
            opacity: root.progress
            scale: 0.96 + 0.04 * root.progress
            transformOrigin: Item.TopRight

            Behavior on height {
                NumberAnimation {
                    duration: 260
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
                }
            }

            MouseArea {
                anchors.fill: parent
            }

            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: column.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: column

                    width: parent.width
                    spacing: 12

                    QuickCapture {
                        width: column.width
                        expanded: root.expanded
                        onExpandRequested: expand => root.expanded = expand
                        onSent: (text, attachments) => {
                            root.close();
                            quickAdd.capture(text, attachments);
                            root.routeChosen("/chat");
                        }
                    }

                    QuickActionGrid {
                        width: column.width
                        visible: !root.expanded
                        compact: true
                        actions: quickAdd.actions
                        onPicked: index => {
                            root.close();
                            const route = quickAdd.routeFor(index);
                            if (route !== "")
                                root.routeChosen(route);
                            else
                                quickAdd.requestSheet(index);
                        }
                    }
                }
            }
        }
    }
}
