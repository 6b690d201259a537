// A person's stored blood type ("A+", "0-") and the way it is written.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

struct BloodTypeValue {
    // "A", "B", "AB" or "0", and "+" or "-"; both empty for an unreadable text.
    QString group;
    QString sign;

    // Spaces trimmed, upper-cased, "O" read as "0" and U+2212 as "-".
    static BloodTypeValue parse(const std::optional<QString>& stored);
    bool empty() const { return group.isEmpty(); }
    QString code() const { return group + sign; }
};

QString bloodGroupLabel(const QString& group);
// The group's label and "+" or U+2212; an unreadable text as it is.
QString bloodTypeLabel(const QString& stored);

} // namespace zivazivu
