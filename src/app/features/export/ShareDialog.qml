pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Whom a doctor link is for (optional) and how long it lasts. `chosen`
// answers "Create"; cancelling or closing answers nothing.
ExportDialog {
    id: root

    property int days: 30

    signal chosen(int days, string label)

    title: L10n.t.esLinkPentruMedic
    onAboutToShow: {
        root.days = 30;
        label.text = "";
        label.focusField();
    }

    ColumnLayout {
        width: root.bodyWidth
        spacing: 16

        FormField {
            id: label

            Layout.fillWidth: true
            objectName: "share-label"
            label: L10n.t.esPentruCineOptional
            hint: "Dr. Marvenu"
            onEdited: value => label.text = value
        }

        RowLayout {
            spacing: 8

            Repeater {
                model: [
                    {
                        days: 7,
                        label: L10n.t.hdPeriod7
                    },
                    {
                        days: 30,
                        label: L10n.t.hdPeriod30
                    },
                    {
                        days: 90,
                        label: L10n.t.es90Zile
                    }
                ]

                ChoicePill {
                    required property var modelData

                    objectName: "share-days-" + modelData.days
                    text: modelData.label
                    selected: root.days === modelData.days
                    onClicked: root.days = modelData.days
                }
            }
        }
    }

    footer: DialogButtonBox {
        background: Item {}
        AppButton {
            text: L10n.t.commonAnuleaza
            onClicked: root.reject()
        }

        AppButton {
            objectName: "share-confirm"
            text: L10n.t.esCreeaza
            highlighted: true
            onClicked: {
                root.chosen(root.days, label.text);
                root.accept();
            }
        }
    }
}
