import QtQuick
import QtQuick.Controls
import Zivazivu.State

// Stands at the root of the interface until the start-up flow takes its place.
// It owns the theme and locale state and loads the locale's script font.
Item {
    id: root

    readonly property ThemeProvider theme: ThemeProvider {}
    readonly property LocaleProvider locale: LocaleProvider {}
    readonly property ScriptFontLoader scriptFonts: ScriptFontLoader {
        localeTag: root.locale.tag
    }

    // Shown until the saved theme mode has been read.
    Rectangle {
        anchors.fill: parent
        visible: !root.theme.initialized
        color: "#F5F5F5"

        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    Text {
        anchors.centerIn: parent
        visible: root.theme.initialized
        text: "Zivazivu Tamsel"
        color: root.theme.dark ? "#F2F2F2" : "#1C1C1E"
        font.pixelSize: 34
        font.weight: Font.DemiBold
    }
}
