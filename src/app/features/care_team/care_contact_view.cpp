/*
 * Builds the flat map a contact's card draws from, with an icon and a colour looked up from its
 * kind. The two lookups test the same keys in the same groups, so a kind added to one belongs in
 * the other as well; a kind that neither names gets the heart and the last colour.
 */
#include "features/care_team/care_contact_view.h"

#include "theme/glyphs.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

QString careKindIcon(const QString& kind) {
    static const Glyphs glyphs;
    if (kind == u"clinic"_s || kind == u"hospital"_s)
        return glyphs.house;
    if (kind == u"pharmacy"_s)
        return glyphs.pill;
    if (kind == u"pediatrician"_s)
        return glyphs.baby;
    if (kind == u"other"_s)
        return glyphs.user;
    return glyphs.heart;
}

QColor careKindColor(const QString& kind) {
    if (kind == u"clinic"_s || kind == u"hospital"_s)
        return QColor(0x0891B2);
    if (kind == u"pharmacy"_s)
        return QColor(0x059669);
    if (kind == u"pediatrician"_s)
        return QColor(0xDB2777);
    if (kind == u"other"_s)
        return QColor(0x64748B);
    return QColor(0x2563EB);
}

QVariantMap careContactView(const CareContact& c) {
    // Without a subtitle the line is the kind label alone, with no separator left hanging.
    const QString subtitle = c.subtitle();
    return {{u"contact"_s, QVariant::fromValue(c)},
            {u"id"_s, c.id},
            {u"name"_s, c.name},
            {u"line"_s, subtitle.isEmpty() ? c.kindLabel() : c.kindLabel() + u" · "_s + subtitle},
            {u"icon"_s, careKindIcon(c.kind)},
            {u"color"_s, careKindColor(c.kind)},
            {u"phone"_s, c.phone.value_or(QString())},
            {u"email"_s, c.email.value_or(QString())},
            {u"address"_s, c.address.value_or(QString())}};
}

} // namespace zivazivu
