#include "ai/chat/citation_opener.h"

#include "core/url_launcher.h"

#include <QUrl>

namespace zivazivu {

bool CitationOpener::open(const QString& url) {
    const QUrl address(url, QUrl::StrictMode);
    return address.isValid() && UrlLauncher::open(address);
}

} // namespace zivazivu

#include "moc_citation_opener.cpp"
