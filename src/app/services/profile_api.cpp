/*
 * Reads and writes one profile record, checking the status first and then requiring an object in
 * the answer. Both ways of writing end in the same PUT helper.
 */
#include "services/profile_api.h"

#include "core/network/http_failure.h"
#include "services/limited_request.h"

namespace zivazivu {

namespace {

QCoro::Task<Profile> put(boost::json::object body) {
    RestRequest request{"PUT", QStringLiteral("/profile"), {}, std::move(body)};
    RestAnswer answer = co_await rest::sendLimited(std::move(request));
    // Another status that gets this far, even 204, raises ServiceFailure. The check must run
    // before the next statement moves the body out.
    rest::acceptStatus(answer.status, {200, 201}, QStringLiteral("Eroare profil [PUT]: "),
                       answer.body);
    co_return Profile::fromMap(rest::expectObject(std::move(answer.body), rest::Answer::Required));
}

} // namespace

QCoro::Task<std::optional<Profile>> ProfileApi::getMe() {
    RestRequest request{"GET", QStringLiteral("/profile")};
    std::optional<RestAnswer> answer;
    try {
        answer = co_await rest::sendLimited(std::move(request));
    } catch (const HttpFailure& failure) {
        if (failure.status() != 404)
            throw;
    }
    // Still empty here only after a caught 404; other failures have already left the function.
    if (!answer)
        co_return std::nullopt;
    rest::acceptStatus(answer->status, {200}, QStringLiteral("Eroare profil [GET]: "),
                       answer->body);
    co_return Profile::fromMap(rest::expectObject(std::move(answer->body), rest::Answer::Required));
}

QCoro::Task<Profile> ProfileApi::save(Profile profile) {
    // The helper takes its body by value, so its coroutine owns the data after this plain function
    // returns.
    return put(profile.toJson());
}

QCoro::Task<Profile> ProfileApi::patch(boost::json::object changes) {
    return put(std::move(changes));
}

} // namespace zivazivu
