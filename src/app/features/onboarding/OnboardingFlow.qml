import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Features.Family

// The first-run steps the user still misses, one at a time, sliding in
// from the right going forward and from the left going back.
Item {
    id: root

    property var serverPreferences: undefined

    objectName: "onboardingFlow"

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

        LanguageStep {}
    }

    Component {
        id: phoneStep

        PhoneStep {}
    }

    Component {
        id: nameStep

        NameStep {}
    }

    Component {
        id: aboutStep

        AboutStep {}
    }

    Component {
        id: locationStep

        LocationStep {}
    }

    Component {
        id: questionnaireStep

        QuestionnaireStep {}
    }

    // The step's view, or null (and a message) when it cannot be built.
    function created(component: Component, properties: var): var {
        const item = component.createObject(stage, properties);
        if (!item)
            AppNotice.partFailed(component.errorString());
        return item;
    }

    // What each step is given, and the flow's answer when it is done.
    function makeStep(step: string): var {
        const common = { "width": Qt.binding(() => stage.width), "height": Qt.binding(() => stage.height), "hasBackAction": flow.canGoBack, "backLabel": L10n.t.commonBack };
        switch (step) {
        case "language": {
            const item = root.created(languageStep, common);
            if (item)
                item.done.connect(() => flow.languageDone());
            return item;
        }
        case "phone": {
            common.initialCountry = flow.country;
            const item = root.created(phoneStep, common);
            if (item) {
                item.done.connect(() => flow.next());
                item.skip.connect(() => flow.phoneSkipped());
            }
            return item;
        }
        case "name": {
            common.firstName = flow.firstName;
            common.lastName = flow.lastName;
            const item = root.created(nameStep, common);
            if (item)
                item.done.connect(() => flow.next());
            return item;
        }
        case "about": {
            common.initialSex = flow.sex;
            common.initialBirthDate = flow.birthDate;
            const item = root.created(aboutStep, common);
            if (item)
                item.done.connect(() => flow.next());
            return item;
        }
        case "location": {
            const item = root.created(locationStep, common);
            if (item)
                item.done.connect(granted => flow.locationDone(granted));
            return item;
        }
        default: {
            const item = root.created(questionnaireStep, common);
            if (item)
                item.done.connect(() => flow.next());
            return item;
        }
        }
    }

    // Each change of step brings in a new view; the old one slides out.
    Item {
        id: stage

        property Item current: null

        anchors.fill: parent
        clip: true

        function show(step: string, forward: bool): void {
            const old = stage.current;
            const next = root.makeStep(step);
            if (!next)
                return;
            // Forward is towards the end of the reading direction.
            const ahead = (forward ? 0.12 : -0.12) * (stage.LayoutMirroring.enabled ? -1 : 1);
            next.objectName = step;
            next.opacity = 0;
            next.x = ahead * stage.width;
            next.backTriggered.connect(() => flow.back());
            stage.current = next;
            enter.target = next;
            enter.start();
            if (old) {
                leave.target = old;
                leave.to = -ahead * stage.width;
                leave.start();
            }
        }

        ParallelAnimation {
            id: enter

            property Item target: null

            NumberAnimation {
                target: enter.target
                property: "opacity"
                to: 1
                duration: 320
                easing.type: Easing.OutCubic
            }

            NumberAnimation {
                target: enter.target
                property: "x"
                to: 0
                duration: 320
                easing.type: Easing.OutCubic
            }
        }

        ParallelAnimation {
            id: leave

            property Item target: null
            property real to: 0

            onFinished: {
                if (leave.target)
                    leave.target.destroy();
            }

            NumberAnimation {
                target: leave.target
                property: "opacity"
                to: 0
                duration: 320
                easing.type: Easing.InCubic
            }

            NumberAnimation {
                target: leave.target
                property: "x"
                to: leave.to
                duration: 320
                easing.type: Easing.InCubic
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
