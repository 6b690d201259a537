/*
 * Fetches the patient summary and returns it in two forms, the raw bytes and the parsed object.
 */
#include "services/export_api.h"

#include "core/network/dio_client.h"
#include "models/read_failure.h"
#include "services/rest_request.h"

namespace zivazivu {

QCoro::Task<IpsDocument> ExportApi::ips(QString language) {
    HttpRequest request;
    request.method = "GET";
    request.path = QStringLiteral("/export/ips");
    // The language goes through addText rather than straight into the query, as it may be empty.
    rest::addText(request.query, "lang", language);
    HttpResponse response = co_await DioClient::instance().send(std::move(request));
    if (!response.body.is_object())
        throw TypeFailure("answer: expected a JSON object");
    co_return IpsDocument{std::move(response.rawBody), std::move(response.body.get_object())};
}

} // namespace zivazivu
