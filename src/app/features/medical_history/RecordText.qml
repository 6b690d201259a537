import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme

// One line of record text in one of the record's styles; server and user
// text is shown as plain text.
Text {
    id: root

    enum Role {
        Title,
        Body,
        Secondary,
        Faint,
        SectionLabel,
        Action,
        Numeral
    }

    property int role: RecordText.Body
    property real numeralSize: 26

    textFormat: Text.PlainText
    font.family: "Inter"
    lineHeightMode: Text.ProportionalHeight
    // Whole pixels, as the theme's own text styles round them.
    font.pixelSize: Math.round(root.size)
    readonly property real size: {
        switch (root.role) {
        case RecordText.Title:
            return 15;
        case RecordText.Secondary:
            return 12.5;
        case RecordText.Faint:
            return 12;
        case RecordText.SectionLabel:
            return 11.5;
        case RecordText.Action:
            return 13;
        case RecordText.Numeral:
            return root.numeralSize;
        default:
            return 14;
        }
    }
    font.weight: {
        switch (root.role) {
        case RecordText.Title:
        case RecordText.Action:
            return Font.DemiBold;
        case RecordText.SectionLabel:
        case RecordText.Numeral:
            return Font.Bold;
        default:
            return Font.Medium;
        }
    }
    font.letterSpacing: root.role === RecordText.SectionLabel ? L10n.format.tracking(1.1) : root.role === RecordText.Numeral ? -0.6 : 0
    lineHeight: {
        switch (root.role) {
        case RecordText.Title:
            return 1.25;
        case RecordText.Body:
            return 1.4;
        case RecordText.Secondary:
            return 1.35;
        case RecordText.Numeral:
            return 1.05;
        default:
            return 1;
        }
    }
    color: {
        switch (root.role) {
        case RecordText.Secondary:
        case RecordText.SectionLabel:
            return MTokens.textSecondary;
        case RecordText.Faint:
            return MTokens.textTertiary;
        case RecordText.Action:
            return RecordPalette.accent(MTokens.dark);
        default:
            return MTokens.textPrimary;
        }
    }
}
