import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.Widgets

// The message seems to be about someone else: send it on their record, or
// stay. Closing the sheet otherwise answers nothing.
GlassSheet {
    id: root

    property var question: ({})
    property int choice: -1

    signal answered(int choice)

    onAboutToShow: root.choice = -1
    onClosed: root.answered(root.choice)

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 12

            MAvatar {
                size: 40
                ring: false
                name: root.question.name ?? ""
                colors: root.question.colors ?? []
            }

            Text {
                Layout.fillWidth: true
                text: root.question.title ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 17
                font.weight: Font.Bold
                color: AiPalette.text
            }
        }

        Text {
            Layout.fillWidth: true
            text: root.question.body ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            color: AiPalette.secondary
        }

        AppButton {
            Layout.fillWidth: true
            text: root.question.yes ?? ""
            onClicked: {
                root.choice = 1;
                root.close();
            }
        }

        AppButton {
            Layout.fillWidth: true
            flat: true
            text: root.question.no ?? ""
            tone: AiPalette.text
            onClicked: {
                root.choice = 0;
                root.close();
            }
        }
    }
}
