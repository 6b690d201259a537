/*
 * Builds the address of a maps search from the deployment's base address.
 */
#include "features/appointments/maps_uri.h"

#include "core/deployment_settings.h"

#include <QUrlQuery>

namespace zivazivu {

QUrl mapsUriFor(const QString& text) {
    QUrl url = DeploymentSettings::instance().mapsWeb;
    url.setPath(QStringLiteral("/"));
    // The text is encoded before it joins the query, so "A & B" becomes "A%20%26%20B" and its "&"
    // cannot start another parameter.
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(text)),
                 QUrl::StrictMode);
    return url;
}

} // namespace zivazivu
