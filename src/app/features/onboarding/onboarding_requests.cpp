#include "features/onboarding/onboarding_requests.h"

#include "core/network/dio_client.h"
#include "core/network/http_failure.h"
#include "core/with_timeout.h"
#include "models/json_reading.h"
#include "state/profile_state.h"

#include <stdexcept>

namespace zivazivu {
namespace {

constexpr std::chrono::seconds kProfileLimit{12};

} // namespace

QCoro::Task<void> patchProfile(boost::json::object changes) {
    const HttpResponse response =
        co_await withTimeout(DioClient::instance().put(QStringLiteral("/profile"),
                                                       boost::json::value(std::move(changes))),
                             kProfileLimit);
    if (response.status != 200 && response.status != 201)
        throw std::runtime_error(
            QStringLiteral("Eroare profil [PUT]: %1").arg(response.status).toStdString());
}

QCoro::Task<void> saveProfileFields(boost::json::object changes) {
    co_await patchProfile(std::move(changes));
    co_await ProfileState::instance().refresh();
}

QCoro::Task<std::optional<QString>> readProfileGender() {
    try {
        const HttpResponse response = co_await withTimeout(
            DioClient::instance().get(QStringLiteral("/profile")), kProfileLimit);
        co_return json::optionalString(requireObject(response), "gen");
    } catch (const HttpFailure& failure) {
        if (failure.status() == 404)
            co_return std::nullopt;
        throw;
    }
}

QCoro::Task<void> submitQuestionnaire(boost::json::object answers) {
    co_await DioClient::instance().post(QStringLiteral("/home/onboarding"),
                                        boost::json::value(std::move(answers)));
}

} // namespace zivazivu
