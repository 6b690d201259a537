/*
 * Wraps the onboarding steps' server calls as coroutines that throw on failure, which lets the
 * caller decide what to show. Profile reads and writes share one time limit. A profile save is
 * followed by a refresh of the shared profile state, while the questionnaire goes out through
 * HomeApi.
 */
#include "features/onboarding/onboarding_requests.h"

#include "core/network/dio_client.h"
#include "core/network/http_failure.h"
#include "core/with_timeout.h"
#include "models/json_reading.h"
#include "services/home_api.h"
#include "state/profile_state.h"

#include <stdexcept>

// Each request is made apart from its await: g++ 12 destroys the temporaries
// of an awaited expression twice.
namespace zivazivu {
namespace {

constexpr std::chrono::seconds kProfileLimit{12};

} // namespace

QCoro::Task<void> patchProfile(boost::json::object changes) {
    QCoro::Task<HttpResponse> put = DioClient::instance().put(
        QStringLiteral("/profile"), boost::json::value(std::move(changes)));
    const HttpResponse response = co_await withTimeout(std::move(put), kProfileLimit);
    // Raising an error for other statuses makes an unexpected answer count as a failed save.
    if (response.status != 200 && response.status != 201)
        throw std::runtime_error(
            QStringLiteral("Eroare profil [PUT]: %1").arg(response.status).toStdString());
}

QCoro::Task<void> saveProfileFields(boost::json::object changes) {
    QCoro::Task<void> patch = patchProfile(std::move(changes));
    co_await std::move(patch);
    // Reached after a successful write; a failed one throws above and leaves the shared state
    // unrefreshed.
    co_await ProfileState::instance().refresh();
}

QCoro::Task<std::optional<QString>> readProfileGender() {
    try {
        QCoro::Task<HttpResponse> get = DioClient::instance().get(QStringLiteral("/profile"));
        const HttpResponse response = co_await withTimeout(std::move(get), kProfileLimit);
        co_return json::optionalString(requireObject(response), "gen");
    } catch (const HttpFailure& failure) {
        // A missing profile is the same as no stored sex; other failures stay errors, so callers
        // can tell them apart.
        if (failure.status() == 404)
            co_return std::nullopt;
        throw;
    }
}

QCoro::Task<void> submitQuestionnaire(boost::json::object answers) {
    QCoro::Task<HomePreferences> post = HomeApi::submitQuestionnaire(std::move(answers));
    // Awaited for completion and failure alone; the returned preferences are dropped.
    co_await std::move(post);
}

} // namespace zivazivu
