/*
 * Adds the files under ":/fonts" to the font database in name order, logging any that fail, and
 * then sets the application font.
 */
#include "core/theme/bundled_fonts.h"

#include "core/log.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace zivazivu {

void loadBundledFonts() {
    static bool loaded = false;
    if (loaded)
        return;
    // Set before loading, so later calls return early even after a failure.
    loaded = true;
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0)
            qCWarning(lcFonts) << "could not load font" << file;
    }
    QFont font(QStringLiteral("Inter"));
    font.setStyleStrategy(QFont::PreferAntialias);
    QGuiApplication::setFont(font);
}

} // namespace zivazivu
