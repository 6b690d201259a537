#include "features/appointments/maps_uri.h"

namespace zivazivu {

QUrl mapsUriFor(const QString& text) {
    return QUrl::fromEncoded("https://maps.apple.com/?q=" + QUrl::toPercentEncoding(text),
                             QUrl::StrictMode);
}

} // namespace zivazivu
