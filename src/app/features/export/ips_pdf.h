// The International Patient Summary printed as an A4 PDF: the heading with
// the patient, one table per Composition section, and a numbered footer.
#pragma once

#include <boost/json.hpp>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace zivazivu {

// The bytes of a font for an asset path such as "assets/fonts/Inter-Bold.ttf".
using FontSource = std::function<QByteArray(const QString& assetPath)>;

// The application's own copy of the font, empty when it has none.
QByteArray bundledFont(const QString& assetPath);

// Fails on a bundle with wrongly typed elements (TypeFailure) and on a font
// that cannot be read.
QByteArray buildIpsPdf(const boost::json::object& bundle, std::optional<QDateTime> printed = {},
                       FontSource fonts = {});

} // namespace zivazivu
