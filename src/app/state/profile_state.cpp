/*
 * Builds the account summary from two sequential requests, with the identity provider's user
 * filling what "/auth/me" leaves out. A refresh raises m_loading, lets rebuild() fetch and store
 * the values, then lowers the flag; changed() is emitted at both ends. clear() can run while a
 * request is awaited, so refresh() and rebuild() each take a copy of m_generation at their start
 * and give up once it differs. The answers are kept in members only; the cached copy on disk is
 * just removed here, at sign-out.
 */
#include "state/profile_state.h"

#include "core/auth/firebase_auth_service.h"
#include "core/auth/mac_os_rest_auth.h"
#include "core/network/dio_client.h"
#include "core/preferences_store.h"
#include "state/log.h"
#include "state/profile_cache.h"
#include "zivazivu_sdk/src/json_text.h"

namespace zivazivu {
namespace {

const QString kUnset = QStringLiteral("---");

// The order of the candidates is their priority. Only null and empty are passed over: a text of
// spaces counts as present unless the caller trimmed it.
QString firstPresent(std::initializer_list<std::optional<QString>> candidates,
                     const QString& fallback) {
    for (const std::optional<QString>& candidate : candidates) {
        if (candidate && !candidate->isEmpty())
            return *candidate;
    }
    return fallback;
}

// An account name that is blank or the placeholder counts as missing, and the name is then joined
// from its parts: name "---", given_name " Ana " and family_name "Li" give "Ana Li".
QString displayName(const boost::json::object& account, const std::optional<AuthUser>& user) {
    const QString name = sdk::optionalText(account, "name").value_or(QString()).trimmed();
    if (!name.isEmpty() && name != kUnset)
        return name;
    // The presence of the key decides, not its value: with an empty first_name, given_name is not
    // read.
    const std::optional<QString> first = account.contains("first_name")
                                             ? sdk::optionalText(account, "first_name")
                                             : sdk::optionalText(account, "given_name");
    const std::optional<QString> last = account.contains("last_name")
                                            ? sdk::optionalText(account, "last_name")
                                            : sdk::optionalText(account, "family_name");
    QStringList parts;
    for (const std::optional<QString>& part : {first, last}) {
        if (part && !part->trimmed().isEmpty())
            parts.append(part->trimmed());
    }
    if (!parts.isEmpty())
        return parts.join(u' ');
    if (user)
        return firstPresent({user->displayName.trimmed(), user->email, user->uid,
                             sdk::optionalText(account, "email")},
                            QStringLiteral("Dev User"));
    return firstPresent({sdk::optionalText(account, "email")}, QStringLiteral("Dev User"));
}

} // namespace

ProfileState::ProfileState() {
    // Only the cached copy goes here; the members are reset by clear(), which the sign-out steps
    // call.
    connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut, this,
            [] { ProfileCache::remove(); });
}

ProfileState& ProfileState::instance() {
    static ProfileState state;
    return state;
}

ProfileState::Summary ProfileState::initial() {
    return {{QStringLiteral("name"), kUnset},
            {QStringLiteral("email"), kUnset},
            {QStringLiteral("sub"), kUnset}};
}

QCoro::Task<void> ProfileState::ensureLoaded() {
    // While a refresh runs this returns at once, so its end does not mean that the data is there.
    if (!m_loaded && !m_loading)
        co_await refresh();
}

QCoro::Task<void> ProfileState::refresh() {
    if (m_loading)
        co_return;
    // Raised before the first wait, so that a second call made meanwhile returns at the check
    // above.
    m_loading = true;
    const int generation = m_generation;
    Q_EMIT changed();
    try {
        // False means clear() has already lowered m_loading, and a newer refresh may have raised
        // it again, so the flag must be left alone.
        if (!co_await rebuild())
            co_return;
    } catch (const std::exception& error) {
        qCWarning(lcProfile).noquote() << "⚠️ ProfileState.refresh failed:" << error.what();
        if (generation != m_generation)
            co_return;
    }
    m_loading = false;
    Q_EMIT changed();
}

QCoro::Task<bool> ProfileState::rebuild() {
    const int generation = m_generation;
    const std::optional<AuthUser> user = FirebaseAuthService::instance().getCurrentUser();
    // Nobody is signed in: m_loaded stays as it was, so a later ensureLoaded() can still try.
    if (!user && !MacOsRestAuth::hasToken())
        co_return true;

    // Stays empty when the request fails or answers with something other than an object; the
    // fields below then come from the provider's user or the fallbacks.
    boost::json::object account;
    try {
        const HttpResponse me = co_await DioClient::instance().get(QStringLiteral("/auth/me"));
        if (me.body.is_object())
            account = me.body.as_object();
    } catch (const HttpFailure& failure) {
        // The status alone: the answer may carry the account's details.
        qCWarning(lcProfile).noquote()
            << "⚠️ ProfileState /auth/me failed:"
            << (failure.response() ? QString::number(failure.status()) : QStringLiteral("null"));
    }
    // Checked after each wait and before any member is written, so that a cleared account does not
    // reappear.
    if (generation != m_generation)
        co_return false;

    const QString name = displayName(account, user);
    const QString email = firstPresent(
        {sdk::optionalText(account, "email"), user ? std::optional(user->email) : std::nullopt},
        kUnset);
    const QString sub =
        firstPresent({sdk::optionalText(account, "sub"), sdk::optionalText(account, "uid"),
                      user ? std::optional(user->uid) : std::nullopt},
                     kUnset);
    const QString source =
        firstPresent({sdk::optionalText(account, "source")}, QStringLiteral("firebase"));
    m_data = {{QStringLiteral("name"), name},
              {QStringLiteral("email"), email},
              {QStringLiteral("sub"), sub},
              {QStringLiteral("source"), source}};

    std::optional<HttpResponse> profile;
    try {
        profile = co_await DioClient::instance().get(QStringLiteral("/profile"));
    } catch (const HttpFailure&) {
        // The avatar stays as it was.
    }
    if (generation != m_generation)
        co_return false;
    if (profile && profile->body.is_object()) {
        const boost::json::object& body = profile->body.as_object();
        // A missing or null avatar_url removes the avatar, a string replaces it, and a value of
        // another type leaves it unchanged.
        const boost::json::value* avatar = body.if_contains("avatar_url");
        if (!avatar || avatar->is_null())
            m_avatarUrl.reset();
        else if (avatar->is_string())
            m_avatarUrl = sdk::optionalText(body, "avatar_url");
    }
    // Reached even when both requests ended in HttpFailure, so ensureLoaded() does not ask again;
    // refresh() does.
    m_loaded = true;
    co_return true;
}

void ProfileState::clear() {
    // A refresh that began at generation 4 finds 5 after its wait and drops its answer.
    ++m_generation;
    m_data = initial();
    m_avatarUrl.reset();
    m_loaded = false;
    // The abandoned refresh will not lower the flag itself; left raised, it would block every
    // later refresh.
    m_loading = false;
    m_newcomer = false;
    Q_EMIT changed();
}

void ProfileState::markNewcomer() {
    m_newcomer = true;
    Q_EMIT changed();
}

void ProfileState::setAvatarUrl(std::optional<QString> url) {
    m_avatarUrl = std::move(url);
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_profile_state.cpp"
