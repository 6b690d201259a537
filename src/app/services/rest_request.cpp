#include "services/rest_request.h"

#include "models/read_failure.h"
#include "services/dio_rest_transport.h"

#include <QUrl>

namespace zivazivu {
namespace {

RestTransport* g_override = nullptr;

} // namespace

RestTransport& RestTransport::instance() {
    static DioRestTransport appServer;
    return g_override ? *g_override : appServer;
}

void RestTransport::setInstance(RestTransport* transport) {
    g_override = transport;
}

namespace rest {

QCoro::Task<RestAnswer> send(RestRequest request) {
    co_return co_await RestTransport::instance().send(std::move(request));
}

boost::json::array expectArray(boost::json::value body) {
    if (body.is_null())
        return {};
    if (!body.is_array())
        throw TypeFailure("answer: expected a JSON array");
    return std::move(body.get_array());
}

boost::json::object expectObject(boost::json::value body, Answer answer) {
    if (body.is_null() && answer == Answer::Optional)
        return {};
    if (!body.is_object())
        throw TypeFailure("answer: expected a JSON object");
    return std::move(body.get_object());
}

void addText(QueryItems& query, const QString& key, const QString& value, bool trimBlank) {
    const QString sent = trimBlank ? value.trimmed() : value;
    if (!sent.isEmpty())
        query.emplace_back(key, boost::json::string(sent.toStdString()));
}

void purgeNulls(boost::json::object& body) {
    // object::erase moves the last member into the gap: rebuild to keep order.
    boost::json::object kept;
    kept.reserve(body.size());
    for (auto& [key, value] : body)
        if (!value.is_null())
            kept.emplace(key, std::move(value));
    body = std::move(kept);
}

QString segment(qint64 id) {
    return QString::number(id);
}

QString encodedSegment(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace rest
} // namespace zivazivu
