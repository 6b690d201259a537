import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Nutrition
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One photo of a plate turned into a meal: read by the server, shown at the
// portion the user picks against the day's energy, and saved as a meal
// record. Opened as a hosted page; `closed` tells whether a meal was saved.
Item {
    id: root

    // A PickedPayload.
    required property var photo
    // The day's targets (NutritionScreenState.targets).
    required property var targets
    // kcal eaten today before this meal.
    required property real eatenTodayKcal

    signal closed(bool saved)

    function close(saved: bool): void {
        root.closed(saved);
        PageStack.maybePop(root);
    }

    // Each view's own action takes the focus; a view without one leaves it
    // on the page, so that Escape still closes it.
    function focusStage(): void {
        if (meal.stage === MealPhotoPageState.Reading)
            reading.focusAction();
        else if (meal.stage === MealPhotoPageState.Result)
            result.focusAction();
        else if (meal.stage === MealPhotoPageState.Failed)
            failed.focusAction();
        else
            root.forceActiveFocus();
    }

    focus: true
    Keys.onEscapePressed: root.close(false)
    Component.onCompleted: meal.read()
    StackView.onActivated: root.focusStage()

    MealPhotoPageState {
        id: meal

        property int shownStage: -1

        photo: root.photo
        targets: root.targets
        eatenTodayKcal: root.eatenTodayKcal
        onSaved: root.close(true)
        onChanged: {
            if (meal.stage !== meal.shownStage) {
                meal.shownStage = meal.stage;
                root.focusStage();
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content

            x: (parent.width - width) / 2
            y: 24
            width: Math.min(560, parent.width - 48)
            spacing: 14

            CircleBackButton {
                objectName: "mealClose"
                visible: meal.stage !== MealPhotoPageState.Reading
                popsByDefault: false
                Accessible.name: L10n.t.cancel
                onTapped: root.close(false)
            }

            Item {
                width: parent.width
                implicitHeight: Math.max(reading.visible ? reading.implicitHeight : 0, result.visible ? result.implicitHeight : 0, notFood.visible ? notFood.implicitHeight : 0, quota.visible ? quota.implicitHeight : 0, failed.visible ? failed.implicitHeight : 0)

                MealReading {
                    id: reading

                    objectName: "stageReading"
                    width: parent.width
                    photoSource: meal.photoSource
                    running: visible
                    opacity: meal.stage === MealPhotoPageState.Reading ? 1 : 0
                    visible: meal.stage === MealPhotoPageState.Reading || opacity > 0
                    onCancelled: root.close(false)

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 250
                        }
                    }
                }

                MealResult {
                    id: result

                    objectName: "stageResult"
                    width: parent.width
                    photoSource: meal.photoSource
                    result: meal.result
                    portion: meal.portion
                    saving: meal.saving
                    opacity: meal.stage === MealPhotoPageState.Result ? 1 : 0
                    visible: meal.stage === MealPhotoPageState.Result || opacity > 0
                    onPortionMoved: portion => meal.setPortion(portion)
                    onAdded: meal.save()

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 250
                        }
                    }
                }

                MealOutcome {
                    id: notFood

                    objectName: "stageNotFood"
                    width: parent.width
                    photoSource: meal.photoSource
                    glyph: Glyphs.utensilsCrossed
                    title: L10n.t.nuNotFood
                    subtitle: L10n.t.nuNotFoodSub
                    opacity: meal.stage === MealPhotoPageState.NotFood ? 1 : 0
                    visible: meal.stage === MealPhotoPageState.NotFood || opacity > 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 250
                        }
                    }
                }

                MealOutcome {
                    id: quota

                    objectName: "stageQuota"
                    width: parent.width
                    showPhoto: false
                    glyph: NutritionLook.hourglass
                    title: L10n.t.nuQuotaTitle
                    subtitle: L10n.t.nuQuotaTomorrow
                    opacity: meal.stage === MealPhotoPageState.Quota ? 1 : 0
                    visible: meal.stage === MealPhotoPageState.Quota || opacity > 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 250
                        }
                    }
                }

                MealOutcome {
                    id: failed

                    objectName: "stageFailed"
                    width: parent.width
                    photoSource: meal.photoSource
                    glyph: Glyphs.cloudOff
                    title: L10n.t.nuFailed
                    retryLabel: L10n.t.nuTryAgain
                    opacity: meal.stage === MealPhotoPageState.Failed ? 1 : 0
                    visible: meal.stage === MealPhotoPageState.Failed || opacity > 0
                    onRetried: meal.read()

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 250
                        }
                    }
                }
            }
        }
    }
}
