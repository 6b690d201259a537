// The portal's theme, which brings the desktop's own file dialog, is asked
// for in a desktop session only, and never over a theme the user chose.
#include "desktop_theme.h"

#include <gtest/gtest.h>

using namespace zivazivu::host;
using namespace Qt::StringLiterals;

TEST(DesktopTheme, AsksForThePortalsThemeInADesktopSessionThatChoseNone) {
    const QStringList portal{u"-platformtheme"_s, u"xdgdesktopportal"_s};
    const struct {
        const char* name;
        QString desktop;
        QString chosenTheme;
        bool installed;
        QStringList arguments;
    } cases[] = {
        {"a GNOME session", u"GNOME"_s, {}, true, portal},
        {"a KDE session", u"KDE"_s, {}, true, portal},
        {"a theme the user chose", u"GNOME"_s, u"gtk3"_s, true, {}},
        {"no desktop session (a bare X server)", {}, {}, true, {}},
        {"the plug-in not installed", u"GNOME"_s, {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        if (!c.desktop.isEmpty())
            environment.insert(u"XDG_CURRENT_DESKTOP"_s, c.desktop);
        if (!c.chosenTheme.isEmpty())
            environment.insert(u"QT_QPA_PLATFORMTHEME"_s, c.chosenTheme);
        EXPECT_EQ(desktopThemeArguments(environment, c.installed), c.arguments);
    }
}
