import QtQuick
import Zivazivu.Theme
import Zivazivu.Features.HomeLayout.Ai

// One end of a proposed link: a blue rounded square with its type's icon.
Rectangle {
    id: root

    required property string type
    required property string kind

    readonly property string icon: {
        switch (root.type) {
        case "symptom":
            return Glyphs.frown;
        case "medication":
            return Glyphs.pill;
        case "document":
            return Glyphs.fileText;
        case "event":
            return Glyphs.calendar;
        }
        switch (root.kind) {
        case "treatment":
            return Glyphs.stethoscope;
        case "pregnancy":
            return Glyphs.baby;
        case "other":
            return Glyphs.folderHeart;
        }
        return Glyphs.bandage;
    }

    width: 30
    height: 30
    radius: 9.6
    color: AiCardPalette.badge
    border.width: 1.5
    border.color: AiCardPalette.badgeEdge

    Text {
        anchors.centerIn: parent
        text: root.icon
        textFormat: Text.PlainText
        color: AiCardPalette.white
        font.family: Glyphs.family
        font.pixelSize: 15
    }
}
