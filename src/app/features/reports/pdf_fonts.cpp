/*
 * Finds an embedded font by the base name of its asset path and turns font bytes into a family
 * name; an empty lookup result, passed on to the second step, ends there as an exception.
 */
#include "features/reports/pdf_fonts.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace zivazivu {

QByteArray bundledFont(const QString& assetPath) {
    const QString name = QFileInfo(assetPath).completeBaseName();
    for (const char* suffix : {".ttf", ".otf"}) {
        QFile file(QStringLiteral(":/fonts/") + name + QLatin1StringView(suffix));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

QString familyOf(const QByteArray& bytes, const QString& assetPath) {
    // Keyed by content, so one face under two paths is registered once; there is no lock, so calls
    // must stay on one thread.
    static QHash<QByteArray, QString> added;
    if (const auto found = added.constFind(bytes); found != added.cend())
        return *found;
    const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("font " + assetPath.toStdString() + " cannot be read");
    added.insert(bytes, families.front());
    return families.front();
}

} // namespace zivazivu
