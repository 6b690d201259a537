pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Conditions
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/symptoms": a new note of the active person (name, intensity,
// details, conditions, up to three photos) beside the week's statistics,
// and below them the earlier notes. Saving goes home.
Item {
    id: root

    property color accent: SeverityPalette.color(page.intensity)
    // The note whose delete is being asked.
    property var asked: null
    // What the route was opened with: picked files become the new note's
    // photos, read once.
    property var arguments: null

    // Puts every card swiped toward a delete back in place.
    signal settled

    Behavior on accent {
        ColorAnimation {
            duration: 260
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
        }
    }

    Component.onCompleted: {
        page.takeArguments(root.arguments);
        page.load();
    }

    // The scan flow's "Symptom" arrives with its photos.
    PendingAddReceiver {
        key: "/symptoms"
        onReceived: photos => page.takeArguments(photos)
    }

    SymptomsPageState {
        id: page

        onSaved: root.DesktopNavigation.navigateToRoute("/home")
        onDeleteFailed: root.settled()
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (flick.contentY < -90 && page.historyState !== SymptomsPageState.Loading)
            page.load()

        Column {
            id: content

            x: Math.max(24, (flick.width - 1180) / 2)
            y: 24
            width: Math.min(1180, flick.width - 48)
            spacing: 18

            EntranceFade {
                width: parent.width
                height: columns.implicitHeight

                Row {
                    id: columns

                    width: content.width
                    spacing: 20

                    Column {
                        id: left

                        width: (columns.width - 20) * 3 / 5
                        spacing: 14

                        SymptomHeader {
                            width: parent.width
                            form: page
                            accent: root.accent
                        }

                        MCard {
                            width: parent.width

                            Column {
                                width: parent.width
                                spacing: 8

                                CardTitle { title: L10n.t.spDetalii }

                                TextArea {
                                    objectName: "symptomNote"
                                    width: parent.width
                                    enabled: !page.saving
                                    placeholderText: L10n.t.spDeCandCeIlAgraveaza
                                    placeholderTextColor: MTokens.textTertiary
                                    color: MTokens.textPrimary
                                    wrapMode: TextEdit.Wrap
                                    textFormat: TextEdit.PlainText
                                    font: MText.adjust(MText.body, 16, 400)
                                    text: page.note
                                    onTextChanged: page.note = text
                                    background: null
                                    // Tab leaves the field rather than typing a tab.
                                    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)

                                    NoteLengthLimit {}
                                }
                            }
                        }

                        ConditionPickerField {
                            width: parent.width
                            compact: false
                            enabled: !page.saving
                            selectedIds: page.conditionIds
                            onSelectionChanged: ids => page.conditionIds = ids
                        }

                        MCard {
                            width: parent.width

                            Column {
                                width: parent.width
                                spacing: 10

                                CardTitle {
                                    title: L10n.t.spPoze
                                    trailing: page.photos.count + "/3"
                                }

                                SymptomPhotoStrip {
                                    width: parent.width
                                    photos: page.photos
                                    interactive: !page.saving
                                    onAdd: sourceSheet.open()
                                    onRemove: index => page.removePhoto(index)
                                    onOpened: (source, from) => photoViewer.show(source, from)
                                }
                            }
                        }

                        SymptomSaveBar {
                            width: parent.width
                            form: page
                            accent: root.accent
                        }
                    }

                    SymptomStatsCard {
                        width: (columns.width - 20) * 2 / 5
                        stats: page.stats
                    }
                }
            }

            MSectionHeader {
                width: parent.width
                title: L10n.t.hiSimptomeNotate
                actionLabel: page.historyState === SymptomsPageState.Loading ? "" : L10n.t.cpReincarca
                onAction: page.load()
            }

            Column {
                width: parent.width
                spacing: 10
                visible: page.historyState === SymptomsPageState.Loading

                Repeater {
                    model: 3

                    KitLoadingBlock {
                        width: content.width
                        height: 72
                    }
                }
            }

            KitFailedState {
                width: parent.width
                visible: page.historyState === SymptomsPageState.Failed
                message: L10n.t.spNuSAPututIncarca(page.loadError)
                onAction: page.load()
            }

            KitEmptyState {
                width: parent.width
                visible: page.historyState === SymptomsPageState.Empty
                icon: Glyphs.frown
                message: L10n.t.spNiciunSimptomNotatIncaPrimul
            }

            Column {
                id: history

                width: parent.width
                spacing: 10

                Repeater {
                    model: page.history

                    // Made together, the cards arrive one after another.
                    EntranceFade {
                        id: arrival

                        required property var view
                        required property int index

                        // Not `content`: inside a fade that names its own children.
                        width: history.width
                        height: card.implicitHeight
                        delay: 40 * arrival.index

                        SymptomHistoryCard {
                            id: card

                            width: arrival.width
                            view: arrival.view
                            onToggled: page.toggle(card.view.id)
                            onDeleteAsked: {
                                root.asked = card.view;
                                confirm.open();
                            }
                            onCorrectAsked: sheet.show(page.noteAt(card.view.id))
                            onPhotoOpened: (source, from) => photoViewer.show(source, from)

                            Connections {
                                target: root

                                function onSettled(): void {
                                    card.settle();
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    KitConfirmDialog {
        id: confirm

        title: L10n.t.spStergiSimptomul
        destructive: true
        confirmLabel: L10n.t.delete
        body: !root.asked ? "" : root.asked.photos.length > 0 ? L10n.t.spP1SiPozeleLuiVor(root.asked.name) : L10n.t.spVaFiEliminat(root.asked.name)
        onAccepted: page.remove(root.asked.id)
        onRejected: root.settled()
    }

    PhotoSourceSheet {
        id: sourceSheet

        onFileChosen: page.addPhoto()
    }

    NormalizationSheet {
        id: sheet

        onCorrected: entry => page.replaceNote(entry)
    }

    PhotoViewer {
        id: photoViewer
    }
}
