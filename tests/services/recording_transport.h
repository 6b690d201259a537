// A transport that records what the clients send and answers from a script,
// for tests of the request shapes and of the answer readers.
#pragma once

#include "services/rest_request.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <exception>
#include <vector>

namespace zivazivu::testing {

struct SentRequest {
    QByteArray method;
    QString path;
    QString query;   // "key=value&…" in the order given, values as text
    QByteArray body; // the bytes on the wire, empty without a body
};

class RecordingTransport final : public RestTransport {
public:
    RecordingTransport();
    ~RecordingTransport() override;

    // Answers in order; after the last one, every request gets null (empty).
    void answer(const char* json, int status = 200);
    void answerNothing(int status = 200);
    void fail(std::exception_ptr failure);

    const std::vector<SentRequest>& sent() const { return m_sent; }
    const SentRequest& last() const { return m_sent.back(); }

    QCoro::Task<RestAnswer> send(RestRequest request) override;

private:
    struct Scripted {
        RestAnswer answer;
        std::exception_ptr failure;
    };
    std::deque<Scripted> m_script;
    std::vector<SentRequest> m_sent;
};

} // namespace zivazivu::testing
