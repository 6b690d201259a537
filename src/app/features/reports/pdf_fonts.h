// The fonts the PDFs are drawn with: the application's own Inter faces,
// registered once with the font database (on the UI thread).
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace zivazivu {

// The bytes of a font for an asset path such as "assets/fonts/Inter-Bold.ttf".
using FontSource = std::function<QByteArray(const QString& assetPath)>;

// The application's own copy of the font, empty when it has none.
QByteArray bundledFont(const QString& assetPath);

// The family the bytes add, each set of bytes added once; fails on bytes
// that are no font.
QString familyOf(const QByteArray& bytes, const QString& assetPath);

} // namespace zivazivu
