pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Nutrition
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/nutrition": today's energy against the targets, the week's
// energy, today's meals, and a meal photo read into a meal.
Item {
    id: root

    property var handedPhoto: null
    // The state's maps, read member by member below.
    readonly property var today: nutrition.today
    readonly property var week: nutrition.week
    readonly property var targets: nutrition.targets

    function openMealPage(photo: var): void {
        pages.photo = photo;
        pages.targets = root.targets;
        pages.eatenTodayKcal = root.today.eatenKcal ?? 0;
        PageStack.pushHosted(root, L10n.t.hdNutritionTitle, pages.mealPage, true);
    }

    // A photo handed on by the scan's "Food" waits for today's energy and
    // targets before its meal page opens.
    function openHandedPhoto(): void {
        if (root.handedPhoto === null || nutrition.loading)
            return;
        const photo = root.handedPhoto;
        root.handedPhoto = null;
        root.openMealPage(photo);
    }

    Component.onCompleted: nutrition.load()

    NutritionScreenState {
        id: nutrition

        onPhotoPicked: photo => root.openMealPage(photo)
        onChanged: root.openHandedPhoto()
    }

    PendingAddReceiver {
        key: "/nutrition"
        onReceived: photo => {
            root.handedPhoto = photo;
            root.openHandedPhoto();
        }
    }

    NutritionHostedPages {
        id: pages

        onMealSaved: nutrition.load()
    }

    OnDemandPopup {
        id: sourceSheet

        parentItem: root
        popup: PhotoSourceSheet {
            onFileChosen: nutrition.pickPhoto()
        }
    }

    OnDemandPopup {
        id: details

        parentItem: root
        popup: MealDetailsSheet {
            onDeleteRequested: id => nutrition.deleteMeal(id)
        }
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.hdNutritionTitle
        refreshable: true
        onRefresh: nutrition.load()
        floatingButton: SnapMealButton {
            objectName: "snapMeal"
            label: L10n.t.nuSnap
            onTapped: sourceSheet.open({})
        }

        Column {
            spacing: 12
            bottomPadding: 12

            ProgressBar {
                objectName: "loadingBar"
                width: parent.width
                height: 2
                visible: nutrition.loading
                indeterminate: true
            }

            ConnectBanner {
                width: parent.width
                connected: nutrition.connected
                onOpenDevices: root.DesktopNavigation.navigateToRoute("/devices")
            }
        }

        HealthColumns {
            leftItems: [
                MCard {
                    padding: 16
                    radius: 20

                    Column {
                        width: parent.width
                        spacing: 10

                        EnergyBalance {
                            objectName: "dayEnergy"
                            width: parent.width
                            proteinG: root.today.proteinG ?? 0
                            carbsG: root.today.carbsG ?? 0
                            fatG: root.today.fatG ?? 0
                            value: root.today.kcal ?? ""
                            caption: root.today.caption ?? ""
                            ranges: root.targets.ranges ?? []
                        }

                        Text {
                            width: parent.width
                            visible: root.targets.isDefault ?? true
                            wrapMode: Text.Wrap
                            text: L10n.t.nuTargetDefault
                            textFormat: Text.PlainText
                            color: MTokens.textTertiary
                            font: MText.adjust(MText.caption, 11.5, Font.Normal)
                        }
                    }
                },
                MCard {
                    Column {
                        width: parent.width
                        spacing: 12

                        CardTitle {
                            width: parent.width
                            title: L10n.t.nuWeek
                            trailing: root.week.subtitle ?? ""
                        }

                        WeekBars {
                            objectName: "weekBars"
                            width: parent.width
                            days: root.week.days ?? []
                            values: root.week.values ?? []
                            target: root.week.target ?? 0
                        }
                    }
                }
            ]
            rightItems: [
                MCard {
                    Column {
                        width: parent.width
                        spacing: 10

                        CardTitle {
                            width: parent.width
                            title: L10n.t.nuTodayMeals
                            trailing: nutrition.meals.length > 0 ? String(nutrition.meals.length) : ""
                        }

                        Repeater {
                            model: nutrition.meals

                            delegate: MealRow {
                                required property var modelData

                                objectName: "mealRow"
                                width: parent.width
                                meal: modelData
                                onOpened: meal => details.open({
                                        meal: meal
                                    })
                            }
                        }

                        Text {
                            objectName: "noMeals"
                            width: parent.width
                            visible: nutrition.meals.length === 0
                            wrapMode: Text.Wrap
                            text: L10n.t.nuNoMealsToday
                            textFormat: Text.PlainText
                            color: MTokens.textSecondary
                            font: MText.body
                        }
                    }
                }
            ]
        }
    }
}
