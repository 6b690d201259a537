/*
 * Sends the ids of uploaded pages to the AI server and hands back its answer as a QVariantMap. The
 * answer arrives as a Boost JSON object and goes through text to reach Qt's JSON types. A used-up
 * quota becomes its own exception with a translated message; other failures reach the caller
 * unchanged.
 */
#include "features/scanning/ai_scan_api.h"

#include "core/network/dio_client.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zivazivu {

QCoro::Task<QVariantMap> AiScanApi::scan(std::vector<qint64> mediaIds,
                                         std::optional<qint64> profileId) {
    // Both keys are always sent; without a profile, profile_id is an explicit null.
    boost::json::object body{
        {"media_ids", boost::json::array(mediaIds.begin(), mediaIds.end())},
        {"profile_id", profileId ? boost::json::value(*profileId) : boost::json::value(nullptr)}};
    try {
        const HttpResponse response =
            co_await DioClient::aiInstance().post(QStringLiteral("/ai/scan"), std::move(body));
        const std::string text = boost::json::serialize(requireObject(response));
        co_return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().toVariantMap();
    } catch (const HttpFailure& failure) {
        if (failure.status() == 429)
            throw ScanQuotaException(T()->asaAiFolositToateScanarileDin());
        // A bare throw passes on the original exception, so callers can still read its status.
        throw;
    }
}

} // namespace zivazivu
