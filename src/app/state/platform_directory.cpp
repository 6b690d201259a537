/*
 * Hands PlatformSession three callbacks: the active person's id, whether a person is linked, and a
 * request to the app server for a person's platform address. The first two read ActiveProfileState
 * at each call, so a change of profile needs no new installation.
 */
#include "state/platform_directory.h"

#include "core/platform/platform_session.h"
#include "models/json_fields.h"
#include "services/rest_request.h"
#include "services/time_limit.h"
#include "state/active_profile_state.h"

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

constexpr std::chrono::seconds kAddressLimit{20};

// Waits at most 20 seconds for the answer. A body that is not an object throws TypeFailure, while
// the two fields are read as optional.
QCoro::Task<PlatformAddress> platformAddress(qint64 profileId) {
    RestRequest request("GET", u"/profiles/"_s + QString::number(profileId) + u"/platform"_s);
    auto pending = rest::withTimeLimit(rest::send(std::move(request)), kAddressLimit);
    const RestAnswer answer = co_await std::move(pending);
    if (!answer.body.is_object())
        throw TypeFailure("the platform address is not a JSON object");
    const json::Object& body = answer.body.get_object();
    co_return PlatformAddress{json::optionalString(body, "patient"),
                              json::optionalString(body, "base_url")};
}

} // namespace

void installPlatformDirectory() {
    PlatformSession::setDirectory({
        []() -> std::optional<qint64> {
            const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
            return active ? std::optional(active->id) : std::nullopt;
        },
        [](qint64 id) {
            // An id that is not found counts as not linked.
            const std::optional<PatientProfile> person = ActiveProfileState::instance().find(id);
            return person && person->isLinked();
        },
        &platformAddress,
    });
}

} // namespace zivazivu
