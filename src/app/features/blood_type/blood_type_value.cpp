/*
 * Turns stored text into a group and a sign and back into the code and the labels people read.
 * Everything depends on parse() accepting only the four groups with a sign; any other text becomes
 * an empty value, which has no code.
 */
#include "features/blood_type/blood_type_value.h"

#include "l10n/t.h"

namespace zivazivu {

BloodTypeValue BloodTypeValue::parse(const std::optional<QString>& stored) {
    QString text = stored.value_or(QString()).trimmed().toUpper();
    text.replace(u'O', u'0').replace(QChar(0x2212), u'-');
    if (text.size() < 2)
        return {};
    // The sign is the last character and the group all before it: " o+" becomes "0+", then "0" and
    // "+"; "AB-" gives "AB" and "-".
    const QString group = text.left(text.size() - 1);
    const QString sign = text.right(1);
    static const QStringList kGroups{u"A"_qs, u"B"_qs, u"AB"_qs, u"0"_qs};
    if (!kGroups.contains(group) || (sign != u"+" && sign != u"-"))
        return {};
    return {group, sign};
}

std::optional<QString> BloodTypeValue::code() const {
    if (!complete())
        return std::nullopt;
    return group + sign;
}

double BloodTypeValue::fill() const {
    if (complete())
        return 0.88;
    return empty() ? 0.14 : 0.5;
}

QString bloodGroupLabel(const QString& group) {
    return group == u"0" ? T()->btGroupZero() : group;
}

QString signGlyph(const QString& sign) {
    return sign == u"-" ? QString(QChar(0x2212)) : u"+"_qs;
}

QString bloodTypeLabel(const QString& stored) {
    const BloodTypeValue value = BloodTypeValue::parse(stored);
    if (!value.complete())
        return stored;
    return bloodGroupLabel(value.group) + signGlyph(value.sign);
}

} // namespace zivazivu
