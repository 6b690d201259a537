// The International Patient Summary printed as an A4 PDF: the heading with
// the patient, one table per Composition section, and a numbered footer.
#pragma once

#include "features/reports/pdf_fonts.h"

#include <boost/json.hpp>

#include <QCoroTask>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace zivazivu {

// Fails on a bundle with wrongly typed elements (TypeFailure) and on a font
// that cannot be read.
QByteArray buildIpsPdf(const boost::json::object& bundle, std::optional<QDateTime> printed = {},
                       FontSource fonts = {});
// The same pages drawn on a worker thread: the window stays live while a
// long summary is laid out.
QCoro::Task<QByteArray> renderIpsPdf(boost::json::object bundle, QDateTime printed);

} // namespace zivazivu
