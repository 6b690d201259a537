/*
 * Parses the address strictly, hands a valid one to the launcher, and turns either kind of failure
 * into one error notice and a false result.
 */
#include "ai/chat/citation_opener.h"

#include "core/url_launcher.h"
#include "l10n/t.h"
#include "state/app_notice.h"

#include <QUrl>

namespace zivazivu {

bool CitationOpener::open(const QString& url) {
    const QUrl address(url, QUrl::StrictMode);
    const bool opened = address.isValid() && UrlLauncher::open(address);
    if (!opened)
        AppNotice::instance().show(T()->ccNuSePoateDeschideSursa(), AppNotice::Tone::Error);
    return opened;
}

} // namespace zivazivu

#include "moc_citation_opener.cpp"
