pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Scan
import Zivazivu.Mobile
import Zivazivu.State
import Zivazivu.Widgets

// From photos to the record: the capture sheet, then the symptom form, the
// meal page or the review of what the AI server read. `finished` comes once
// the whole flow is over, the page it led to included.
Item {
    id: root

    // Where the meal page is hosted; the flow's parent when unset.
    property Item host: root.parent

    signal finished

    function start(): void {
        capture.open({});
    }

    function openMeal(photo: var): void {
        const meal = Qt.createQmlObject("import Zivazivu.Features.Nutrition\nMealPhotoPage {}", root.host);
        meal.photo = photo;
        meal.closed.connect(() => {
            meal.destroy();
            root.finished();
        });
        meal.open();
    }

    OnDemandPopup {
        id: capture

        parentItem: root
        popup: ScanCaptureSheet {
            property bool handedOn: false

            onAboutToShow: handedOn = false
            onAsSymptom: photos => {
                handedOn = true;
                PendingAdd.set("/symptoms", photos);
                root.DesktopNavigation.navigateToRoute("/symptoms");
                root.finished();
            }
            onAsMeal: photo => {
                handedOn = true;
                try {
                    root.openMeal(photo);
                } catch (failure) {
                    AppNotice.partFailed(String(failure));
                    root.finished();
                }
            }
            onScanned: extraction => {
                handedOn = true;
                review.open({
                    extraction: extraction
                });
            }
            onClosed: {
                if (!handedOn)
                    root.finished();
            }
        }
    }

    OnDemandPopup {
        id: review

        parentItem: root
        popup: ScanReviewPage {
            announcesSaving: true
            onDone: root.finished()
        }
    }
}
