// What the stand-in's AI server makes of one photo's text: a box (a product
// checked against the demo register) or a document (a lab report, a
// prescription, a discharge note) with its values and diagnoses.
#pragma once

#include <boost/json.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zivazivu::standin {

struct PhotoReading {
    boost::json::array products;
    boost::json::array documents;
};

// `mediaId` goes into every product and document read from the photo.
PhotoReading readPhoto(const QString& text, qint64 mediaId, const QStringList& colors);

// The photo's two main colours, "#RRGGBB", leaving out white, black and greys.
QStringList mainColors(const QByteArray& imageBytes);

} // namespace zivazivu::standin
