/*
 * Works out which window buttons go on which side. windowButtonLayout() picks the layout text,
 * trying the host's settings, then the GTK settings files, then a fixed default, and
 * parseWindowButtonLayout() turns the text that won into two lists. Parsing has no failure result:
 * unknown names drop out, so both lists may end up empty.
 */
#include "window_button_layout.h"

#include <QStandardPaths>

#include <optional>

namespace zivazivu::host {
namespace {

std::optional<WindowButton> buttonNamed(QStringView name) {
    if (name == u"close")
        return WindowButton::Close;
    if (name == u"minimize")
        return WindowButton::Minimise;
    if (name == u"maximize")
        return WindowButton::Maximise;
    return std::nullopt;
}

// GTK's default where nothing says otherwise.
constexpr QStringView kDefaultLayout = u"menu:minimize,maximize,close";

std::optional<QString> desktopLayout() {
    // The first file with a usable value wins; a missing file or key only moves the search on to
    // the next folder.
    for (const char* folder : {"gtk-4.0", "gtk-3.0"}) {
        const QString file =
            QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                   QLatin1String(folder) + QStringLiteral("/settings.ini"));
        if (file.isEmpty())
            continue;
        const QVariant value = QSettings(file, QSettings::IniFormat)
                                   .value(QStringLiteral("Settings/gtk-decoration-layout"));
        if (value.typeId() == QMetaType::QString)
            return value.toString();
        // An ini value with a comma reads as a list.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(u',');
    }
    return std::nullopt;
}

} // namespace

WindowButtonLayout parseWindowButtonLayout(const QString& layout) {
    WindowButtonLayout result;
    const qsizetype colon = layout.indexOf(u':');
    // Shared by both sides, so a button counts where it is first named: "close:minimize,close"
    // gives Close on the left and only Minimise on the right.
    QList<WindowButton> seen;
    const auto take = [&seen](QStringView side, QList<WindowButton>& into) {
        for (QStringView name : side.split(u',')) {
            const std::optional<WindowButton> button = buttonNamed(name.trimmed());
            if (button && !seen.contains(*button)) {
                seen.append(*button);
                into.append(*button);
            }
        }
    };
    // In "close:minimize" the colon is at 5, so left(5) and mid(6) leave it out of both sides.
    take(QStringView(layout).left(colon < 0 ? layout.size() : colon), result.left);
    if (colon >= 0)
        take(QStringView(layout).mid(colon + 1), result.right);
    return result;
}

WindowButtonLayout windowButtonLayout(const QSettings& defaults) {
    const QVariant value = defaults.value(QStringLiteral("windowButtonLayout"));
    if (value.typeId() == QMetaType::QString)
        return parseWindowButtonLayout(value.toString());
    return parseWindowButtonLayout(desktopLayout().value_or(kDefaultLayout.toString()));
}

} // namespace zivazivu::host
