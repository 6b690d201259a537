// The stand-in AI server: the assistant's chat stream, its quota,
// proposals, remembered facts and conversations, over the demo family's
// record. A control route sets the fault of the next question.
#pragma once

#include "standin/frame.h"
#include "standin/json_store.h"
#include "standin/media_library.h"
#include "standin/person_records.h"

#include <QString>

namespace zivazivu::standin {

class AiRoutes {
public:
    static constexpr int kQuotaLimit = 50;

    AiRoutes(JsonStore& store, PersonRecords& records, const MediaLibrary& media, Frame& ai);

    void addRoutes(Router& router);

private:
    void stream(http::Exchange& exchange);
    void decide(http::Exchange& exchange, qint64 id, bool accept);
    boost::json::object& assistant();
    qint64 personOf(const http::Request& request);
    boost::json::array& listFor(std::string_view collection, qint64 personId);

    JsonStore& m_store;
    PersonRecords& m_records;
    const MediaLibrary& m_media;
    Frame& m_ai;
    // "cut", "silence", "unauthorized", "quota", "budget" or "error"; one question.
    QString m_nextFault;
};

} // namespace zivazivu::standin
