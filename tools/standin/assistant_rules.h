// The stand-in assistant's small, deterministic rule engine: no language
// model, only the topic words of a Romanian or English question, answered
// from the person's record in the question's language, with its days and
// numbers written as the account's language writes them.
#pragma once

#include "standin/assistant_record.h"

#include <boost/json.hpp>

#include <QString>

#include <vector>

namespace zivazivu::standin {

// A file sent with the question, as the stand-in read it.
struct AttachedText {
    qint64 mediaId = 0;
    QString name;
    QString mime;
    QString text; // empty when nothing could be read
};

struct AssistantTurn {
    QString question;
    std::vector<AttachedText> attachments;
    QString lastTopic;  // the topic of the conversation's previous answer
    QString sourceBase; // the loopback address citations point at
    QString language;   // the account's, in which days and numbers are written
};

struct AssistantReply {
    QString topic;
    QString text;
    boost::json::array citations; // without "n"
    boost::json::array proposals; // {"kind", "title", "payload"}
};

AssistantReply answerQuestion(const AssistantTurn& turn, AssistantRecord& record);

// What accepting a proposal writes into the record; "memory_fact" is kept
// by the caller. Returns the entry written, or null.
boost::json::value applyProposal(const boost::json::object& proposal,
                                 const boost::json::object& answers, AssistantRecord& record);

} // namespace zivazivu::standin
