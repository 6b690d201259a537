/*
 * Makes itself the RestTransport instance for its own lifetime, so that requests sent through it
 * are written down and answered from a queue the test filled beforehand.
 */
#include "services/recording_transport.h"

#include "models/json_fields.h"

namespace zivazivu::testing {

RecordingTransport::RecordingTransport() {
    RestTransport::setInstance(this);
}

RecordingTransport::~RecordingTransport() {
    RestTransport::setInstance(nullptr);
}

void RecordingTransport::answer(const char* json, int status) {
    m_script.push_back({RestAnswer{status, boost::json::parse(json)}, nullptr});
}

void RecordingTransport::answerNothing(int status) {
    m_script.push_back({RestAnswer{status, nullptr}, nullptr});
}

void RecordingTransport::fail(std::exception_ptr failure) {
    m_script.push_back({RestAnswer{}, std::move(failure)});
}

QCoro::Task<RestAnswer> RecordingTransport::send(RestRequest request) {
    QStringList items;
    for (const auto& [key, value] : request.query)
        items << key + u'=' + json::textForm(value);
    // Recorded before the script is consulted, so a request that is answered with a failure still
    // shows up in sent().
    m_sent.push_back({request.method, request.path, items.join(u'&'),
                      request.body ? json::encode(*request.body) : QByteArray()});
    if (m_script.empty())
        co_return RestAnswer{200, nullptr};
    Scripted next = std::move(m_script.front());
    m_script.pop_front();
    // The entry has already left the queue, so a failure is raised once and the next request moves
    // on to the following entry.
    if (next.failure)
        std::rethrow_exception(next.failure);
    co_return next.answer;
}

} // namespace zivazivu::testing
