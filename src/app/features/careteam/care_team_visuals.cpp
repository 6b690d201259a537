/*
 * Maps care-contact kinds to an icon and a colour, and turns contacts and people into plain
 * QVariant maps and lists that QML can draw. Both look functions read one constant table through
 * lookOf(), while carePeopleView() and careContactView() build each person with personView(), so a
 * person has the same fields in either place. Nothing is kept between calls;
 * activePersonPreselection() reads the active person from ActiveProfileState each time.
 */
#include "features/careteam/care_team_visuals.h"

#include "state/active_profile_state.h"
#include "state/profile_colors.h"

#include <algorithm>
#include <array>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// The kind is a bare UTF-16 literal instead of a QString so that the whole table can be constexpr.
// The colour is ARGB with full alpha, which is why careKindColor() reads it with fromRgba().
struct KindLook {
    const char16_t* kind;
    QRgb color;
    char16_t icon; // outline icon font
};

// In the order of kCareKinds; the last row serves every unknown kind.
constexpr std::array<KindLook, 8> kLooks{{
    {u"family_doctor", 0xFF3B5BDB, u'\ue519'}, // shield-plus
    {u"pediatrician", 0xFF0D9488, u'\ue2ce'},  // baby
    {u"specialist", 0xFF7C3AED, u'\ue2f1'},    // stethoscope
    {u"dentist", 0xFF0891B2, u'\ue164'},       // smile
    {u"clinic", 0xFFE11D48, u'\ue5d8'},        // hospital
    {u"hospital", 0xFFDB2777, u'\ue290'},      // building-2
    {u"pharmacy", 0xFF16A34A, u'\ue3bd'},      // pill
    {u"other", 0xFF64748B, u'\ue09c'},         // contact
}};

// The search stops one row early, so a miss returns the iterator to the last row and the
// dereference is valid for any string. "optician", for example, matches none of the seven searched
// rows and lands on "other". A new kind must therefore go above that last row.
const KindLook& lookOf(const QString& kind) {
    const auto found = std::find_if(kLooks.begin(), kLooks.end() - 1, [&](const KindLook& look) {
        return kind == QStringView(look.kind);
    });
    return *found;
}

constexpr qsizetype kMaxAvatars = 6;

// Needs the whole list as well as the person, because profileColorFor() takes both to settle the
// colours.
QVariantMap personView(const PatientProfile& person, const QList<PatientProfile>& people) {
    const ProfileColor color = profileColorFor(person, people);
    QVariantList colors;
    for (const QColor& each : color.colors)
        colors.append(each);
    return {{u"id"_s, person.id},
            {u"name"_s, person.displayName},
            {u"firstName"_s, person.firstName()},
            {u"colors"_s, colors},
            {u"middleColor"_s, color.middle()}};
}

} // namespace

QString careKindIcon(const QString& kind) {
    return QString(QChar(lookOf(kind).icon));
}

QColor careKindColor(const QString& kind) {
    return QColor::fromRgba(lookOf(kind).color);
}

bool isCarePlace(const QString& kind) {
    return kind == u"clinic"_s || kind == u"hospital"_s || kind == u"pharmacy"_s;
}

QVariantMap careContactView(const CareContact& c, const QList<PatientProfile>& people) {
    const QString subtitle = c.subtitle();
    QVariantList assigned;
    QString firstName;
    // Walking `people` instead of the contact's ids gives the account's order and drops ids that
    // belong to nobody in the list.
    for (const PatientProfile& person : people) {
        if (std::find(c.profileIds.begin(), c.profileIds.end(), person.id) == c.profileIds.end())
            continue;
        if (assigned.size() < kMaxAvatars)
            assigned.append(personView(person, people));
        // Runs for each match, so the second one clears the name the first one set. With three
        // assigned, the size goes 1, 2, 3 and the name ends empty; past the cap the size stays at
        // 6, which also leaves it empty.
        firstName = assigned.size() == 1 ? person.firstName() : QString();
    }
    return {{u"contact"_s, QVariant::fromValue(c)},
            {u"id"_s, c.id},
            {u"kind"_s, c.kind},
            {u"name"_s, c.name},
            {u"line"_s, subtitle.isEmpty() ? c.kindLabel() : c.kindLabel() + u" · "_s + subtitle},
            {u"icon"_s, careKindIcon(c.kind)},
            {u"color"_s, careKindColor(c.kind)},
            {u"phone"_s, c.phone.value_or(QString())},
            {u"email"_s, c.email.value_or(QString())},
            {u"address"_s, c.address.value_or(QString())},
            {u"hours"_s, c.hours.value_or(QString())},
            {u"people"_s, assigned},
            {u"firstName"_s, firstName}};
}

QVariantList activePersonPreselection() {
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    return active ? QVariantList{active->id} : QVariantList{};
}

QVariantList carePeopleView(const QList<PatientProfile>& people) {
    QVariantList list;
    for (const PatientProfile& person : people)
        list.append(personView(person, people));
    return list;
}

} // namespace zivazivu
