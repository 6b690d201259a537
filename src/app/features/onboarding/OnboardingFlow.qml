import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.L10n
import Zivazivu.Features.Family

// The first-run steps the user still misses, one at a time, sliding in
// from the right going forward and from the left going back.
Item {
    id: root

    property var serverPreferences: undefined

    OnboardingFlowState {
        id: flow

        serverPreferences: root.serverPreferences
    }

    BrandedSplash {
        anchors.fill: parent
        visible: !flow.planned
    }

    Component {
        id: languageStep

        LanguageStep {
            hasBackAction: flow.canGoBack
            onBackTriggered: flow.back()
            onDone: flow.languageDone()
        }
    }

    Component {
        id: phoneStep

        PhoneStep {
            hasBackAction: flow.canGoBack
            initialCountry: flow.country
            onBackTriggered: flow.back()
            onDone: flow.next()
            onSkip: flow.phoneSkipped()
        }
    }

    Component {
        id: nameStep

        NameStep {
            hasBackAction: flow.canGoBack
            firstName: flow.firstName
            lastName: flow.lastName
            onBackTriggered: flow.back()
            onDone: flow.next()
        }
    }

    Component {
        id: aboutStep

        AboutStep {
            hasBackAction: flow.canGoBack
            onBackTriggered: flow.back()
            onDone: flow.next()
        }
    }

    Component {
        id: locationStep

        LocationStep {
            hasBackAction: flow.canGoBack
            onBackTriggered: flow.back()
            onDone: granted => flow.locationDone(granted)
        }
    }

    Component {
        id: questionnaireStep

        QuestionnaireStep {
            flowCanGoBack: flow.canGoBack
            onLeaveBack: flow.back()
            onDone: flow.next()
        }
    }

    readonly property var components: ({
        "language": languageStep,
        "phone": phoneStep,
        "name": nameStep,
        "about": aboutStep,
        "location": locationStep,
        "questionnaire": questionnaireStep
    })

    // Each change of step brings in a new view; the old one slides out.
    Item {
        id: stage

        anchors.fill: parent
        clip: true

        property Item current: null

        function show(step: string, forward: bool) {
            const component = root.components[step];
            if (!component)
                return;
            const old = stage.current;
            const next = component.createObject(stage, { "width": stage.width, "height": stage.height, "opacity": 0, "x": (forward ? 0.12 : -0.12) * stage.width });
            next.objectName = step;
            stage.current = next;
            enter.target = next;
            enter.start();
            if (old) {
                leave.target = old;
                leave.to = (forward ? -0.12 : 0.12) * stage.width;
                leave.start();
            }
        }

        ParallelAnimation {
            id: enter

            property Item target: null

            NumberAnimation { target: enter.target; property: "opacity"; to: 1; duration: 320; easing.type: Easing.OutCubic }
            NumberAnimation { target: enter.target; property: "x"; to: 0; duration: 320; easing.type: Easing.OutCubic }
        }

        ParallelAnimation {
            id: leave

            property Item target: null
            property real to: 0

            NumberAnimation { target: leave.target; property: "opacity"; to: 0; duration: 320; easing.type: Easing.InCubic }
            NumberAnimation { target: leave.target; property: "x"; to: leave.to; duration: 320; easing.type: Easing.InCubic }
            onFinished: {
                if (leave.target)
                    leave.target.destroy();
            }
        }
    }

    Connections {
        target: flow

        function onChanged() {
            if (flow.planned && (!stage.current || stage.current.objectName !== flow.step))
                stage.show(flow.step, flow.forward);
        }
    }
}
