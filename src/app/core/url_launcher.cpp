/*
 * Decides which addresses may be loaded or opened and hands accepted ones to the system. isAllowed
 * and isAllowedBase are separate rules built on the same host check, while open and openContact
 * test an address before it reaches the replacement opener or QDesktopServices. Hosts are judged
 * by their text, without a name lookup. The replacement opener is one per process, so setting it
 * affects both opening functions.
 */
#include "core/url_launcher.h"

#include "core/deployment_settings.h"
#include "core/log.h"

#include <QDesktopServices>
#include <QHostAddress>

#include <algorithm>

namespace zivazivu::UrlLauncher {
namespace {

using namespace Qt::StringLiterals;

std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> current;
    return current;
}

// A number the client built: digits and "+" only, so no parameter or other
// text rides along to the dialler.
bool isDialable(const QString& number) {
    // all_of is true for an empty range, hence the separate test.
    return !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+';
    });
}

bool isLoopback(const QUrl& url) {
    const QHostAddress address(url.host());
    return url.host() == u"localhost" || (!address.isNull() && address.isLoopback());
}

// This machine's name, or a literal address of this machine or of a
// private, shared or link-local network.
bool isLocalHost(const QString& host) {
    if (host == u"localhost" || host.endsWith(u".localhost"))
        return true;
    QHostAddress address(host);
    if (address.isNull())
        return false;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(v4);
    if (!address.isGlobal() || address.isUniqueLocalUnicast() || address.isSiteLocal())
        return true;
    // Qt counts the private networks as global.
    static const std::pair<QHostAddress, int> kPrivate[] = {{QHostAddress(u"10.0.0.0"_s), 8},
                                                            {QHostAddress(u"100.64.0.0"_s), 10},
                                                            {QHostAddress(u"172.16.0.0"_s), 12},
                                                            {QHostAddress(u"192.168.0.0"_s), 16}};
    return std::ranges::any_of(kPrivate, [&address](const auto& network) {
        return address.isInSubnet(network.first, network.second);
    });
}

// An address with a host and no user info, which could pass for another.
bool hasPlainHost(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty();
}

int portOf(const QUrl& url) {
    // Fills in the default port, so an https address without a port equals the same one with port
    // 443.
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

// The same scheme, host and port as one of the configured servers.
bool isOwnServer(const QUrl& url) {
    const DeploymentSettings& settings = DeploymentSettings::instance();
    const auto sameOrigin = [&url](const QUrl& base) {
        return base.scheme() == url.scheme() && base.host() == url.host() &&
               portOf(base) == portOf(url);
    };
    return std::ranges::any_of(
        std::initializer_list<const QUrl*>{
            &settings.appServer, &settings.aiServer, &settings.webSite, &settings.mapsWeb,
            &settings.platformServer, &settings.liveSync, &settings.identityToolkit,
            &settings.secureToken, &settings.googleAuthorize, &settings.googleToken},
        [&](const QUrl* base) { return sameOrigin(*base); });
}

} // namespace

bool isAllowed(const QUrl& url) {
    if (!hasPlainHost(url))
        return false;
    // A configured server passes even if it is local or plain http; any other address must be
    // https and must not be local.
    return isOwnServer(url) || (url.scheme() == u"https" && !isLocalHost(url.host()));
}

bool isAllowedBase(const QUrl& url) {
    if (!hasPlainHost(url))
        return false;
    // Unlike isAllowed, this accepts https to a host on a private network and does not consult the
    // configured servers.
    return url.scheme() == u"https" || (url.scheme() == u"http" && isLoopback(url));
}

bool isAllowedOn(const QUrl& url, const QStringList& hosts) {
    return isAllowedBase(url) && hosts.contains(url.host(), Qt::CaseInsensitive);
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
    // The number is the path of the address: "+123" passes, while "12-3" or a number followed by a
    // query does not.
    const bool badNumber =
        url.scheme() == u"tel" && (url.hasQuery() || url.hasFragment() || !isDialable(url.path()));
    // Text after "//" would be parsed as a host and leave the path empty, so both are tested.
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
