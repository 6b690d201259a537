/*
 * Sends photo-scan requests through the shared AI client and reads the answers into typed values.
 * A scan yields an extraction; confirm and discard name one by its id in their path. What the user
 * keeps is turned into JSON by a separate step that sends nothing itself.
 */
#include "ai/services/ai_scan_api.h"

#include "core/network/dio_client.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "services/rest_request.h"

namespace zivazivu {
namespace {

QString extractionPath(qint64 id, QStringView action) {
    return QStringLiteral("/ai/extractions/") + rest::segment(id) + u'/' + action.toString();
}

} // namespace

QCoro::Task<ScanExtraction> AiScanApi::scan(std::vector<qint64> mediaIds,
                                            std::optional<qint64> profileId) {
    boost::json::object body{{"media_ids", boost::json::array(mediaIds.begin(), mediaIds.end())}};
    if (profileId)
        body["profile_id"] = *profileId;
    // Declared outside the try so that the catch covers the request alone: a failure while reading
    // the answer below is not taken for a quota refusal.
    HttpResponse response;
    try {
        response =
            co_await DioClient::aiInstance().post(QStringLiteral("/ai/scan"), std::move(body));
    } catch (const HttpFailure& failure) {
        if (failure.status() == 429)
            throw ScanQuotaException(T()->asaAiFolositToateScanarileDin());
        // A bare throw passes on the caught failure itself, with its type and status.
        throw;
    }
    co_return ScanExtraction::fromJson(requireObject(response));
}

QCoro::Task<ScanQuota> AiScanApi::quota() {
    const HttpResponse response =
        co_await DioClient::aiInstance().get(QStringLiteral("/ai/scan/quota"));
    co_return ScanQuota::fromJson(requireObject(response));
}

// Products and lab reports are sent even when empty, conditions and documents only when they hold
// something: an empty confirmation without a profile becomes {"products":[],"lab_reports":[]}.
boost::json::object AiScanApi::confirmBody(const ScanConfirmation& confirmation) {
    boost::json::object body;
    if (confirmation.profileId)
        body["profile_id"] = *confirmation.profileId;
    boost::json::array products;
    for (const ProductConfirm& product : confirmation.products)
        products.push_back(product.toJson());
    body["products"] = std::move(products);
    body["lab_reports"] = confirmation.labReports;
    if (!confirmation.conditions.empty())
        body["conditions"] = confirmation.conditions;
    if (!confirmation.documents.empty())
        body["documents"] = confirmation.documents;
    return body;
}

QCoro::Task<boost::json::object> AiScanApi::confirm(qint64 extractionId,
                                                    ScanConfirmation confirmation) {
    const HttpResponse response = co_await DioClient::aiInstance().post(
        extractionPath(extractionId, u"confirm"), confirmBody(confirmation));
    co_return requireObject(response);
}

QCoro::Task<void> AiScanApi::discard(qint64 extractionId) {
    // The answer's body is ignored; a failed request still throws to the awaiting caller.
    co_await DioClient::aiInstance().post(extractionPath(extractionId, u"discard"));
}

} // namespace zivazivu
