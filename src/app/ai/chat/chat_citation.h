// One numbered source of an answer.
#pragma once

#include <boost/json/object.hpp>

#include <QString>

#include <optional>

namespace zivazivu {

struct ChatCitation {
    qint64 n = 0;
    QString reference;
    std::optional<QString> title;
    std::optional<QString> organization;
    std::optional<QString> section;
    std::optional<qint64> page;
    std::optional<QString> url;

    // Throws TypeFailure when "n" or "page" holds something else than a number.
    static ChatCitation fromJson(const boost::json::object& json);
    // "[2] Title · p. 14"; the reference stands in for a missing title.
    QString label() const;

    friend bool operator==(const ChatCitation&, const ChatCitation&) = default;
};

} // namespace zivazivu
