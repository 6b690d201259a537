// A change to the record the assistant offers, which the person accepts or
// dismisses, and the questions it needs answered first.
#pragma once

#include <boost/json/object.hpp>

#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct ClarifyingQuestion {
    QString id = QStringLiteral("other");
    QString question;

    static ClarifyingQuestion fromJson(const boost::json::object& json);
    friend bool operator==(const ClarifyingQuestion&, const ClarifyingQuestion&) = default;
};

struct ChatProposal {
    qint64 id = 0;
    QString kind;
    std::optional<boost::json::object> result;
    QString title;
    boost::json::object payload;
    QString status = QStringLiteral("proposed");

    // Throws TypeFailure without a numeric "id" or for a "payload" that is
    // not an object.
    static ChatProposal fromJson(const boost::json::object& json);

    bool isOpen() const { return status == u"proposed"; }
    bool isSymptomUpdate() const { return kind == u"symptom_update"; }
    // A check-in the assistant wants to ask about later.
    bool isLater() const;
    std::optional<QString> conditionName() const;
    // Throws TypeFailure when "condition_id" is not a number.
    std::optional<qint64> conditionId() const;
    // Throws TypeFailure when "questions" is not a list.
    std::vector<ClarifyingQuestion> questions() const;

    friend bool operator==(const ChatProposal&, const ChatProposal&) = default;
};

} // namespace zivazivu
