import QtQuick
import Zivazivu.Theme

// Where the user is: the parts joined by " › ", the last one strong.
Text {
    id: root

    property var parts: []

    elide: Text.ElideRight
    maximumLineCount: 1
    textFormat: Text.StyledText
    text: {
        const weak = MTokens.dark ? "#98989D" : "#5C5C62";
        const strong = MTokens.dark ? "#F5F5F7" : "#111111";
        const escape = part => part.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
        let html = "";
        for (let i = 0; i < root.parts.length; ++i) {
            const last = i === root.parts.length - 1;
            if (i > 0)
                html += "<font color=\"" + weak + "\">&nbsp;&nbsp;›&nbsp;&nbsp;</font>";
            html += last ? "<font color=\"" + strong + "\"><b>" + escape(root.parts[i]) + "</b></font>" : "<font color=\"" + weak + "\">" + escape(root.parts[i]) + "</font>";
        }
        return html;
    }
    font.family: "Inter"
    font.pixelSize: 14
    font.letterSpacing: -0.1
}
