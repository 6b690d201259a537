// The assistant's home cards as the app server's home layout sends them:
// the question of the day, the links waiting for a decision and what the
// assistant has learned. Reading a value of the wrong kind throws
// TypeFailure.
#pragma once

#include <boost/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

struct AiQuestionData {
    qint64 id = 0;
    QString kind; // "still_have", "med_helps"; anything else asks how it is now
    boost::json::object params;
    QStringList options;
    std::optional<QString> answer; // none while unanswered

    static AiQuestionData fromJson(const boost::json::object& json);
};

struct AiFact {
    QString kind; // "med_effect", "symptom_gone", "linked" or another
    boost::json::object params;
    bool isNew = false;

    static AiFact fromJson(const boost::json::object& json);
};

struct AiLearnedData {
    qint64 percent = 0;
    qint64 total = 0;
    qint64 thisWeek = 0;
    std::vector<AiFact> facts;

    static AiLearnedData fromJson(const boost::json::object& json);
};

struct AiLinkEnd {
    QString type;
    QString title;
    std::optional<QString> kind;
};

struct AiLinkData {
    qint64 id = 0;
    AiLinkEnd from;
    AiLinkEnd to;
    std::optional<QString> reason; // trimmed

    static AiLinkData fromJson(const boost::json::object& json);
    // The "links" of a links payload, in order.
    static std::vector<AiLinkData> listFrom(const boost::json::object& json);
};

} // namespace zivazivu
