// A person's stored blood type ("A+", "0-") and the way it is written.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

struct BloodTypeValue {
    // "A", "B", "AB" or "0", and "+" or "-"; either may be empty while the
    // sheet is choosing, both are empty for an unreadable text.
    QString group;
    QString sign;

    // Spaces trimmed, upper-cased, "O" read as "0" and U+2212 as "-".
    static BloodTypeValue parse(const std::optional<QString>& stored);
    bool empty() const { return group.isEmpty() && sign.isEmpty(); }
    bool complete() const { return !group.isEmpty() && !sign.isEmpty(); }
    // Only a complete value has a code; it is the only form written back.
    std::optional<QString> code() const;
    // The drop's liquid level for this much of a choice.
    double fill() const;
    BloodTypeValue withGroup(const QString& newGroup) const { return {newGroup, sign}; }
    BloodTypeValue withRh(const QString& newSign) const { return {group, newSign}; }
    bool operator==(const BloodTypeValue&) const = default;
};

QString bloodGroupLabel(const QString& group);
// "+", or U+2212 for "-".
QString signGlyph(const QString& sign);
// The group's label and "+" or U+2212; an unreadable text as it is.
QString bloodTypeLabel(const QString& stored);

} // namespace zivazivu
