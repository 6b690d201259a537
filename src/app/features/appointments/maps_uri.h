// The web maps search for a place or an address, at the maps address of
// the deployment settings.
#pragma once

#include <QString>
#include <QUrl>

namespace zivazivu {

// https address of the search; the text travels only as the encoded "q".
QUrl mapsUriFor(const QString& text);

} // namespace zivazivu
