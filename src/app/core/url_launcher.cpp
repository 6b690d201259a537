#include "core/url_launcher.h"

#include "core/log.h"

#include <QDesktopServices>
#include <QHostAddress>

#include <algorithm>

namespace zivazivu::UrlLauncher {
namespace {

std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> current;
    return current;
}

// A number the client built: digits and "+" only, so no parameter or other
// text rides along to the dialler.
bool isDialable(const QString& number) {
    return !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+';
    });
}

} // namespace

bool isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QHostAddress address(url.host());
    return url.host() == u"localhost" || (!address.isNull() && address.isLoopback());
}

bool isAllowedBase(const QUrl& url) {
    return url.userInfo().isEmpty() && isAllowed(url);
}

bool open(const QUrl& url) {
    if (!isAllowed(url)) {
        qCWarning(lcLauncher).noquote() << "refused to open an address of scheme" << url.scheme();
        return false;
    }
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

bool openContact(const QUrl& url) {
    const bool contactScheme = url.scheme() == u"tel" || url.scheme() == u"mailto";
    const bool badNumber =
        url.scheme() == u"tel" && (url.hasQuery() || url.hasFragment() || !isDialable(url.path()));
    if (!url.isValid() || !contactScheme || !url.host().isEmpty() || url.path().isEmpty() ||
        badNumber) {
        qCWarning(lcLauncher).noquote()
            << "refused to open a contact address of scheme" << url.scheme();
        return false;
    }
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

void setOpener(std::function<bool(const QUrl&)> replacement) {
    opener() = std::move(replacement);
}

} // namespace zivazivu::UrlLauncher
