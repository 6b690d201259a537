// One mood note of the person's journal (a wellbeing check-in answer).
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace zivazivu {

struct MoodEntry {
    qint64 id = 0;
    QString mood = QStringLiteral("Unknown"); // a wellbeing item key or an older mood word
    std::optional<qint64> score;
    std::optional<QString> note;
    QStringList tags;
    QDateTime createdAt;

    static MoodEntry fromMap(const boost::json::object& map);
};

} // namespace zivazivu
