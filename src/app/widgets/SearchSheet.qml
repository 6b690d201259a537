import QtQuick
import Zivazivu.Widgets
import QtQuick.Controls
import Zivazivu.Theme

// The searchable single-choice picker: a centred dialog in wide windows, a
// bottom sheet in narrow ones. A tap on a row reports its value and closes.
Popup {
    id: root

    property SearchSheetModel sheetModel: null
    property string title: ""
    property string hint: ""
    readonly property bool asDialog: root.sheetModel !== null && root.sheetModel.usesDialog(root.parent ? root.parent.width : 0)

    signal chosen(var value)

    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 0
    width: root.asDialog ? 420 : (root.parent ? root.parent.width : 0)
    height: root.asDialog ? 560 : (root.parent ? root.parent.height * 0.82 : 0)
    x: root.parent ? (root.parent.width - root.width) / 2 : 0
    y: root.parent ? (root.asDialog ? (root.parent.height - root.height) / 2 : root.parent.height - root.height) : 0
    onAboutToShow: {
        if (root.sheetModel)
            root.sheetModel.query = "";
        search.text = "";
    }
    // Typing searches at once.
    onOpened: search.forceActiveFocus()

    background: Rectangle {
        color: MTokens.surface
        radius: 24

        // A bottom sheet keeps only its top corners rounded.
        Rectangle {
            visible: !root.asDialog
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 24
            color: MTokens.surface
        }
    }

    Column {
        anchors.fill: parent
        spacing: 12
        topPadding: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: MTokens.textTertiary
        }

        Text {
            x: 20
            width: parent.width - 40
            text: root.title
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }

        TextField {
            id: search

            x: 20
            width: parent.width - 40
            height: 48
            // The search icon stands on the start side.
            leftPadding: search.LayoutMirroring.enabled ? 14 : 44
            rightPadding: search.LayoutMirroring.enabled ? 44 : 14
            // Set, so that the hint and the query keep to the icon's side
            // whatever their script.
            horizontalAlignment: TextInput.AlignLeft
            placeholderText: root.hint
            placeholderTextColor: MTokens.textTertiary
            color: MTokens.textPrimary
            font.pixelSize: 15
            onTextChanged: {
                if (root.sheetModel)
                    root.sheetModel.query = search.text;
            }

            background: Rectangle {
                radius: 14
                color: MTokens.surfaceMuted

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.search
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 18
                    color: MTokens.textTertiary
                }
            }
        }

        ListView {
            id: list

            width: parent.width
            height: root.height - y - 12
            clip: true
            model: root.sheetModel

            delegate: SearchSheetRow {
                required property var model

                width: ListView.view.width
                title: model.title
                subtitle: model.subtitle
                leading: model.leading
                leadingIsGlyph: model.leadingIsGlyph
                trailing: model.trailing
                selected: model.selected
                onTapped: model.selected = true
            }

            FocusFollower {
                flickable: list
            }
        }
    }

    Connections {
        target: root.sheetModel

        function onChosen(value: var) {
            root.chosen(value);
            root.close();
        }
    }
}
