pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One symptom note on a page of its own: a header in its intensity's
// colour, the details, photos and coded reading, how often the same
// symptom was noted, and a delete. `closed` says whether the caller should
// reload: after a delete, or after a correction.
Item {
    id: root

    // A SymptomEntry.
    required property var entry
    // The caller's notes (SymptomEntry values); none asks the server.
    property var notes: undefined

    signal closed(bool changed)

    readonly property var view: viewer.view
    readonly property color tone: root.view.color ?? SeverityPalette.none

    focus: true
    Keys.onEscapePressed: root.closed(viewer.changed)

    SymptomViewerState {
        id: viewer

        entry: root.entry
        notes: root.notes ?? []
        onDeleted: root.closed(true)
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    Gradient {
        id: heroGradient

        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: root.tone }
        GradientStop { position: 1; color: Qt.darker(root.tone, 1.28) }
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentHeight: page.implicitHeight + 40
        clip: true

        Column {
            id: page

            width: flick.width
            spacing: 14

            Rectangle {
                id: hero

                width: parent.width
                height: heroContent.implicitHeight + 40
                radius: 28
                gradient: heroGradient

                // Square top corners: only the bottom ones are rounded.
                Rectangle {
                    width: parent.width
                    height: 28
                    gradient: heroGradient
                }

                Column {
                    id: heroContent

                    x: Math.max(20, (parent.width - 720) / 2)
                    y: 20
                    width: Math.min(720, parent.width - 40)
                    spacing: 14

                    CircleBackButton {
                        objectName: "viewerBack"
                        colors: [MTokens.at(SeverityPalette.onAccent, 0.25)]
                        popsByDefault: false
                        onTapped: root.closed(viewer.changed)
                    }

                    Row {
                        width: parent.width
                        spacing: 14

                        Rectangle {
                            width: 52
                            height: 52
                            radius: 16
                            color: MTokens.at(SeverityPalette.onAccent, 0.22)

                            Text {
                                anchors.centerIn: parent
                                text: root.view.icon ?? Glyphs.frown
                                textFormat: Text.PlainText
                                color: SeverityPalette.onAccent
                                font.family: Glyphs.family
                                font.pixelSize: 26
                            }
                        }

                        Column {
                            width: parent.width - 66

                            Text {
                                width: parent.width
                                text: root.view.name ?? ""
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: SeverityPalette.onAccent
                                font: MText.adjust(MText.body, 26, 800)
                            }

                            Text {
                                text: root.view.when ?? ""
                                textFormat: Text.PlainText
                                color: MTokens.at(SeverityPalette.onAccent, 0.82)
                                font: MText.adjust(MText.body, 14, 500)
                            }
                        }
                    }

                    Row {
                        spacing: 8

                        Text {
                            id: big

                            text: root.view.severity === null ? "—" : String(root.view.severity ?? "")
                            textFormat: Text.PlainText
                            color: SeverityPalette.onAccent
                            font: MText.adjust(MText.body, 44, 800)
                        }

                        Text {
                            visible: root.view.severity !== null
                            anchors.baseline: big.baseline
                            text: "/10"
                            textFormat: Text.PlainText
                            color: MTokens.at(SeverityPalette.onAccent, 0.82)
                            font: MText.adjust(MText.body, 18, 600)
                        }

                        Text {
                            anchors.baseline: big.baseline
                            text: root.view.severityLabel ?? ""
                            textFormat: Text.PlainText
                            color: SeverityPalette.onAccent
                            font: MText.adjust(MText.body, 16, 600)
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 6
                        radius: 3
                        color: MTokens.at(SeverityPalette.onAccent, 0.3)

                        Rectangle {
                            height: parent.height
                            radius: 3
                            color: SeverityPalette.onAccent
                            width: parent.width * Math.max(0, Math.min(1, (root.view.severity ?? 0) / 10))
                        }
                    }
                }
            }

            Column {
                x: Math.max(20, (parent.width - 720) / 2)
                width: Math.min(720, parent.width - 40)
                spacing: 14

                MCard {
                    visible: (root.view.note ?? "") !== ""
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: 8

                        CardTitle { title: L10n.t.spDetalii }

                        Text {
                            width: parent.width
                            text: root.view.note ?? ""
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textPrimary
                            font: MText.body
                        }
                    }
                }

                MCard {
                    visible: (root.view.photos ?? []).length > 0
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: 8

                        CardTitle {
                            title: L10n.t.spPoze
                            trailing: String((root.view.photos ?? []).length)
                        }

                        Flow {
                            width: parent.width
                            spacing: 8

                            Repeater {
                                model: root.view.photos ?? []

                                NetworkPhotoThumb {
                                    required property var modelData

                                    source: modelData.source
                                    size: 104
                                    onOpened: (source, from) => photoViewer.show(source, from)
                                }
                            }
                        }
                    }
                }

                MCard {
                    visible: root.view.hasNormalization === true
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: 6

                        CardTitle { title: L10n.t.svClassification }

                        Row {
                            width: parent.width
                            spacing: 8

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.view.normalization?.corrected ? Glyphs.circleCheck : Glyphs.star
                                textFormat: Text.PlainText
                                color: MTokens.textSecondary
                                font.family: Glyphs.family
                                font.pixelSize: 16
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 24 - correct.width - 16
                                text: root.view.normalization?.label ?? ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MTokens.textPrimary
                                font: MText.adjust(MText.body, 15, 600)
                            }

                            AppButton {
                                id: correct

                                objectName: "viewerCorrect"
                                flat: true
                                text: L10n.t.spCorecteaza
                                onClicked: sheet.show(viewer.entry)
                            }
                        }

                        Repeater {
                            model: root.view.normalization?.lines ?? []

                            Text {
                                required property string modelData

                                text: modelData
                                textFormat: Text.PlainText
                                color: MTokens.textTertiary
                                font: MText.small
                            }
                        }
                    }
                }

                MCard {
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: 10

                        CardTitle {
                            title: L10n.t.svHistory
                            trailing: viewer.historyLoaded && viewer.historyCount > 0 ? String(viewer.historyCount) : ""
                        }

                        KitBusyIndicator {
                            visible: !viewer.historyLoaded
                            running: visible
                            anchors.horizontalCenter: parent.horizontalCenter
                        }

                        Text {
                            visible: viewer.historyLoaded && viewer.historyCount <= 1
                            text: L10n.t.svFirstTime
                            textFormat: Text.PlainText
                            color: MTokens.textSecondary
                            font: MText.body
                        }

                        Row {
                            visible: viewer.historyLoaded && viewer.historyCount > 1
                            height: 64
                            spacing: 0

                            Repeater {
                                model: viewer.bars

                                Item {
                                    id: bar

                                    required property var modelData

                                    width: 28
                                    height: 64

                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 22
                                        height: bar.modelData.height
                                        radius: 6
                                        color: bar.modelData.color
                                        opacity: bar.modelData.current ? 1 : 0.45
                                    }
                                }
                            }
                        }

                        Repeater {
                            model: viewer.historyCount > 1 ? viewer.lines : []

                            Row {
                                id: line

                                required property var modelData

                                width: parent.width
                                spacing: 10

                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 8
                                    height: 8
                                    radius: 4
                                    color: line.modelData.color
                                }

                                Text {
                                    width: parent.width - 18 - 60
                                    text: line.modelData.when
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: MTokens.textPrimary
                                    font: MText.adjust(MText.body, 14, line.modelData.current ? 600 : 400)
                                }

                                Text {
                                    width: 50
                                    horizontalAlignment: Text.AlignRight
                                    text: line.modelData.value
                                    textFormat: Text.PlainText
                                    color: MTokens.textSecondary
                                    font: MText.body
                                }
                            }
                        }
                    }
                }

                AppButton {
                    objectName: "viewerDelete"
                    flat: true
                    danger: true
                    enabled: !viewer.deleting
                    text: L10n.t.svDeleteSymptom
                    onClicked: confirm.open()
                }
            }
        }
    }

    AppDialog {
        id: confirm

        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: L10n.t.spStergiSimptomul
        onAccepted: viewer.remove()

        footer: DialogButtonBox {
            // Enter keeps the symptom: deleting it takes a Tab to its button.
            AppButton {
                focus: true
                text: L10n.t.cancel
                onClicked: confirm.reject()
            }

            AppButton {
                objectName: "confirmDelete"
                text: L10n.t.delete
                highlighted: true
                danger: true
                onClicked: confirm.accept()
            }
        }

        Label {
            width: 380
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: (root.view.photos ?? []).length > 0 ? L10n.t.spP1SiPozeleLuiVor(root.view.name ?? "") : L10n.t.spVaFiEliminat(root.view.name ?? "")
        }
    }

    NormalizationSheet {
        id: sheet

        onCorrected: entry => viewer.replaceNote(entry)
    }

    PhotoViewer {
        id: photoViewer
    }
}
