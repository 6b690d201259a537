/*
 * Turns the status, kind and link type strings of a condition into labels, icons and colours, and
 * dates into a pregnancy week. Kinds and link types are each looked up in a constant table through
 * lookOf, so one row holds everything known about a value. Colours go through conditionPaletteFor,
 * which falls back from the stored key to a choice made from the data itself. The pregnancy
 * functions convert dates to plain day numbers, compute there, and hand a PregnancyInfo on to
 * pregnancyProgress.
 */
#include "features/conditions/condition_visuals.h"

#include "core/clock.h"
#include "theme/glyphs.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace zivazivu {

using namespace Qt::StringLiterals;

QString conditionStatusLabel(const AppLocalizations& t, const ConditionEntry& e) {
    // Asked before the status string: a pregnancy reads as ongoing or ended from isActive alone,
    // even when its status is "chronic" or "resolved".
    if (e.isPregnancy())
        return e.isActive ? t.cdStatusOngoing() : t.cdStatusEnded();
    if (e.status == u"chronic"_s)
        return t.cdStatusChronic();
    if (e.status == u"resolved"_s)
        return t.cdStatusResolved();
    if (e.status == u"remission"_s)
        return t.ipStareInRemisie();
    return e.isActive ? t.cdStatusActive() : t.cdStatusEnded();
}

namespace {

using Label = QString (AppLocalizations::*)() const;
using Counted = QString (AppLocalizations::*)(int) const;
using Glyph = const QString Glyphs::*;

struct KindLook {
    QStringView key;
    Label label;
    Glyph icon;
};

struct LinkLook {
    QStringView key;
    Label label;
    Counted counted;
    // Written without alpha bits; QColor built from a QRgb ignores them and is opaque.
    QRgb color;
    Glyph icon;
};

// The last row of each table, keyed by nothing, serves every other value:
// an illness among the kinds, a symptom among the link types.
constexpr KindLook kindLooks[] = {
    {u"treatment", &AppLocalizations::cdKindTreatment, &Glyphs::briefcaseMedical},
    {u"pregnancy", &AppLocalizations::cdKindPregnancy, &Glyphs::baby},
    {u"other", &AppLocalizations::cdKindOther, &Glyphs::folderBookmark},
    {{}, &AppLocalizations::cdKindIllness, &Glyphs::bandage},
};

constexpr LinkLook linkLooks[] = {
    {u"medication", &AppLocalizations::fpMedications, &AppLocalizations::plMedications, 0x2563EB,
     &Glyphs::pill},
    {u"document", &AppLocalizations::cdLinkDocuments, &AppLocalizations::plDocuments, 0x0EA5E9,
     &Glyphs::fileText},
    {u"event", &AppLocalizations::cdLinkEvents, &AppLocalizations::cdLinkEventsCount, 0x7C3AED,
     &Glyphs::calendar},
    {u"memory_fact", &AppLocalizations::cdLinkFacts, &AppLocalizations::cdLinkFactsCount, 0x0D9488,
     &Glyphs::brain},
    {{},
     &AppLocalizations::imRingSymptoms,
     &AppLocalizations::tlSymptomsCount,
     0xF59E0B,
     &Glyphs::frown},
};

// Searches every row but the last, so that a miss ends on the last row instead of past the table:
// "event" finds its own row, "symptom" or an unknown type gets the keyless one. The fallback must
// therefore stay last, and a table needs at least one row.
template <class Look, std::size_t N>
const Look& lookOf(const QString& key, const Look (&looks)[N]) {
    return *std::find_if(std::begin(looks), std::end(looks) - 1,
                         [&](const Look& look) { return look.key == key; });
}

// The tables hold pointers to members, which lets them be constexpr; this one instance, built on
// first use, supplies the strings they point to.
const Glyphs& glyphs() {
    static const Glyphs instance;
    return instance;
}

} // namespace

QString conditionKindLabel(const AppLocalizations& t, const QString& kind) {
    return (t.*lookOf(kind, kindLooks).label)();
}

QString timelineTypeLabel(const AppLocalizations& t, const QString& type) {
    return (t.*lookOf(type, linkLooks).label)();
}

QString linkCountLabel(const AppLocalizations& t, const QString& type, int count) {
    return (t.*lookOf(type, linkLooks).counted)(count);
}

namespace {

// Java's string hash over code points, kept to 31 bits.
quint32 nameHash(const QString& name) {
    // The root locale's case mapping: the same colour in every language.
    icu::UnicodeString lower(reinterpret_cast<const char16_t*>(name.utf16()), int32_t(name.size()));
    lower.toLower(icu::Locale::getRoot());
    quint32 h = 0;
    // Steps by code point, so a surrogate pair counts once. Masking in every round gives the same
    // low 31 bits as masking at the end. "ab" gives 97 * 31 + 98 = 3105.
    for (int32_t i = 0; i < lower.length(); i = lower.moveIndex32(i, 1))
        h = (h * 31u + quint32(lower.char32At(i))) & 0x7FFFFFFFu;
    return h;
}

} // namespace

ProfileColor conditionPaletteFor(const std::optional<QString>& key, const QString& name,
                                 bool pregnancy) {
    if (std::optional<ProfileColor> stored = profileColorByKey(key))
        return *stored;
    if (pregnancy) {
        if (std::optional<ProfileColor> pink = profileColorByKey(u"pink"_s))
            return *pink;
        // Reached only if the palette has no "pink" entry.
        return ProfileColor{u"green"_s, {QColor(0x34D399), QColor(0x059669)}};
    }
    const QList<ProfileColor>& palette = profilePalette();
    QList<ProfileColor> candidates;
    for (const ProfileColor& entry : palette)
        if (entry.key != u"brand"_s)
            candidates.append(entry);
    // The same name keeps its colour as long as the palette keeps its order and size: with eleven
    // candidates, "ab" hashes to 3105 and 3105 % 11 = 3 picks the fourth. At least one entry
    // besides "brand" must exist, or the modulo would divide by zero.
    return candidates.at(int(nameHash(name) % quint32(candidates.size())));
}

ProfileColor conditionColor(const ConditionEntry& e) {
    return conditionPaletteFor(e.color, e.name, e.isPregnancy());
}

QString conditionKindIcon(const QString& kind) {
    return glyphs().*lookOf(kind, kindLooks).icon;
}

QColor linkTypeColor(const QString& type) {
    return QColor(lookOf(type, linkLooks).color);
}

QString linkTypeIcon(const QString& type) {
    return glyphs().*lookOf(type, linkLooks).icon;
}

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Day numbers carry no time of day or zone, so differences are whole days even across a clock
// change.
sys_days civil(QDate date) {
    return sys_days(year_month_day(std::chrono::year(date.year()),
                                   std::chrono::month(unsigned(date.month())),
                                   std::chrono::day(unsigned(date.day()))));
}

QDate dateOf(sys_days day) {
    const year_month_day ymd(day);
    return QDate(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

} // namespace

std::optional<PregnancyInfo> pregnancyFrom(const std::optional<QDateTime>& due,
                                           const std::optional<QDateTime>& start,
                                           std::optional<QDate> today) {
    std::optional<QDate> dueDay;
    // A due date wins over a start date. From a start alone the due day is 280 days later: 1
    // January 2024 gives 7 October 2024.
    if (due)
        dueDay = due->date();
    else if (start)
        dueDay = dateOf(civil(start->date()) + days(280));
    if (!dueDay)
        return std::nullopt;
    const sys_days t = civil(today.value_or(Clock::instance().now().toLocalTime().date()));
    const sys_days d = civil(*dueDay);
    // Days since the start implied by the due day, held at 0 when today lies before it. With 100
    // days elapsed the week is 100 / 7 + 1 = 15, the day 2, the trimester 2 and the days left 180.
    const qint64 elapsed = std::clamp<qint64>((t - (d - days(280))).count(), 0, 1'048'576);
    // The week stops at 42, while the day goes on cycling through 0 to 6.
    const qint64 week = std::min<qint64>(elapsed / 7 + 1, 42);
    PregnancyInfo info;
    info.week = week;
    info.day = elapsed % 7;
    info.trimester = week <= 13 ? 1 : week <= 27 ? 2 : 3;
    info.dueDate = *dueDay;
    // Not clamped: it turns negative once the due day has passed.
    info.daysLeft = (d - t).count();
    return info;
}

std::optional<PregnancyInfo> pregnancyOf(const ConditionEntry& e, std::optional<QDate> today) {
    // A block already present is returned as it is, and today plays no part.
    if (e.pregnancy)
        return e.pregnancy;
    if (e.isPregnancy())
        return pregnancyFrom(e.dueDate, e.onsetDate, today);
    return std::nullopt;
}

double pregnancyProgress(const PregnancyInfo& info) {
    // With 180 days left this is 100 / 280, about 0.36; overdue pregnancies stay at 1.
    return std::clamp((280.0 - double(info.daysLeft)) / 280.0, 0.0, 1.0);
}

} // namespace zivazivu
