pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Scan
import Zivazivu.Mobile
import Zivazivu.Widgets

// From photos to the record: the capture sheet, then the symptom form, the
// nutrition screen's meal page or the review of what the AI server read. `finished` comes once
// the whole flow is over, the page it led to included.
Item {
    id: root

    signal finished

    function start(): void {
        capture.open({});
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
                // The nutrition screen knows today's energy and targets the
                // meal page weighs the dish against.
                PendingAdd.set("/nutrition", photo);
                root.DesktopNavigation.navigateToRoute("/nutrition");
                root.finished();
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
