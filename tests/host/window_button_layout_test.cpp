/*
 * Fixes how a button layout string becomes two ordered lists of buttons, left and right, and which
 * source of that string is used. The first test feeds strings straight to the parser. The second
 * points XDG_CONFIG_HOME at an empty directory and adds sources one at a time, from the weakest to
 * the strongest.
 */
#include "host_defaults_fixture.h"
#include "window_button_layout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zivazivu::host;
using zivazivu::testing::HostDefaultsFile;

namespace {

constexpr auto Close = WindowButton::Close;
constexpr auto Min = WindowButton::Minimise;
constexpr auto Max = WindowButton::Maximise;

struct LayoutCase {
    const char* layout;
    WindowButtonLayout expected;
};

} // namespace

// Text without a colon belongs to the left side. Spaces are trimmed, unknown names such as "menu"
// are dropped, and a repeated button keeps its first place: "close,close:close,maximize" leaves
// close on the left and only maximize on the right.
TEST(WindowButtonLayout, ReadsTheSidesAndOrderTheDesktopGives) {
    const LayoutCase cases[] = {
        {"menu:minimize,maximize,close", {{}, {Min, Max, Close}}},
        {"close,minimize,maximize:", {{Close, Min, Max}, {}}},
        {"close:appmenu", {{Close}, {}}},
        {"icon,close:spacer,maximize", {{Close}, {Max}}},
        {" minimize , close :", {{Min, Close}, {}}},
        {"close,close:close,maximize", {{Close}, {Max}}},
        {"minimize,close", {{Min, Close}, {}}},
        {":", {{}, {}}},
        {"", {{}, {}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(parseWindowButtonLayout(QString::fromUtf8(c.layout)), c.expected);
    }
}

TEST(WindowButtonLayout, TheHostDefaultWinsOverTheDesktopsWhichWinsOverGtksDefault) {
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const WindowButtonLayout gtkDefault{{}, {Min, Max, Close}};
    EXPECT_EQ(windowButtonLayout(HostDefaultsFile().settings()), gtkDefault);

    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("gtk-3.0")));
    QFile ini(config.filePath(QStringLiteral("gtk-3.0/settings.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\ngtk-decoration-layout=close,minimize,maximize:\n");
    // Closing writes out the buffered text, so the file is complete before the layout is read.
    ini.close();
    EXPECT_EQ(windowButtonLayout(HostDefaultsFile().settings()),
              (WindowButtonLayout{{Close, Min, Max}, {}}));
    EXPECT_EQ(windowButtonLayout(HostDefaultsFile({{QStringLiteral("windowButtonLayout"),
                                                    QStringLiteral(":close")}})
                                     .settings()),
              (WindowButtonLayout{{}, {Close}}));
    qputenv("XDG_CONFIG_HOME", saved);
}
