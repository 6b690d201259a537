pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Shell
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One place to note something: the composer for the assistant and, while
// it is closed, five tiles for the most frequent entries.
Rectangle {
    id: root

    // homeEntryView of the "capture" entry.
    required property var view
    property bool open: false

    signal navigate(string route)
    signal sent(string text, var attachments)
    // The wellbeing check-in, growing from the tile (window coordinates).
    signal checkIn(rect origin)
    signal newEvent

    implicitHeight: column.implicitHeight + 32
    radius: 22
    color: MTokens.surface
    border.width: 1
    border.color: MTokens.hairline

    Column {
        id: column

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        QuickCapture {
            width: parent.width
            expanded: root.open
            onExpandRequested: expand => root.open = expand
            onSent: (text, attachments) => {
                root.open = false;
                root.sent(text, attachments);
            }
        }

        Item {
            width: parent.width
            height: root.open ? 0 : tiles.implicitHeight
            clip: true

            Behavior on height {
                NumberAnimation {
                    duration: 260
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
                }
            }

            Row {
                id: tiles

                width: parent.width
                visible: !root.open

                Repeater {
                    // The first and the last open their sheets, the others a page.
                    model: [
                        { name: "status", label: L10n.t.cdStatus, picture: "quick_add/stare", route: "" },
                        { name: "symptom", label: L10n.t.qasSimptom, picture: "quick_add/simptom", route: "/symptoms" },
                        { name: "measure", label: root.view.measureLabel, picture: root.view.measureImage, route: root.view.measureRoute },
                        { name: "document", label: L10n.t.qasDocument, picture: "quick_add/document", route: "/documents" },
                        { name: "appointment", label: L10n.t.asProgramare, picture: "quick_add/eveniment", route: "" }
                    ]

                    PressScale {
                        id: tile

                        required property var modelData

                        objectName: "capture-" + tile.modelData.name
                        width: tiles.width / 5
                        // Taller where the label's script stands taller (Arabic),
                        // so that the clip above keeps its descenders.
                        height: Math.max(78, body.y + body.implicitHeight + 2)
                        focusRadius: 12
                        Accessible.role: Accessible.Button
                        Accessible.name: tile.modelData.label
                        onTapped: {
                            if (tile.modelData.name === "status")
                                root.checkIn(tile.mapToItem(null, 0, 0, tile.width, tile.height));
                            else if (tile.modelData.name === "appointment")
                                root.newEvent();
                            else
                                root.navigate(tile.modelData.route);
                        }

                        Column {
                            id: body

                            y: 6
                            width: tile.width
                            spacing: 5

                            KitPicture {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: tile.modelData.picture
                                size: 50
                            }

                            Text {
                                objectName: "captureLabel"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tile.modelData.label
                                textFormat: Text.PlainText
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                font: MText.adjust(MText.small, 11.5, 400)
                                color: MTokens.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
