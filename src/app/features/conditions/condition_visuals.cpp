#include "features/conditions/condition_visuals.h"

#include "core/clock.h"
#include "theme/glyphs.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>

namespace zivazivu {

using namespace Qt::StringLiterals;

QString conditionStatusLabel(const AppLocalizations& t, const ConditionEntry& e) {
    if (e.isPregnancy())
        return e.isActive ? t.cdStatusOngoing() : t.cdStatusEnded();
    if (e.status == u"chronic"_s)
        return t.cdStatusChronic();
    if (e.status == u"resolved"_s)
        return t.cdStatusResolved();
    return e.isActive ? t.cdStatusActive() : t.cdStatusEnded();
}

QString conditionKindLabel(const AppLocalizations& t, const QString& kind) {
    if (kind == u"treatment"_s)
        return t.cdKindTreatment();
    if (kind == u"pregnancy"_s)
        return t.cdKindPregnancy();
    if (kind == u"other"_s)
        return t.cdKindOther();
    return t.cdKindIllness();
}

QString timelineTypeLabel(const AppLocalizations& t, const QString& type) {
    if (type == u"medication"_s)
        return t.fpMedications();
    if (type == u"document"_s)
        return t.cdLinkDocuments();
    if (type == u"event"_s)
        return t.cdLinkEvents();
    if (type == u"memory_fact"_s)
        return t.cdLinkFacts();
    return t.imRingSymptoms();
}

namespace {

// Java's string hash over code points, kept to 31 bits.
quint32 nameHash(const QString& name) {
    // The root locale's case mapping: the same colour in every language.
    icu::UnicodeString lower(reinterpret_cast<const char16_t*>(name.utf16()), int32_t(name.size()));
    lower.toLower(icu::Locale::getRoot());
    quint32 h = 0;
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
        return ProfileColor{u"green"_s, {QColor(0x34D399), QColor(0x059669)}};
    }
    const QList<ProfileColor>& palette = profilePalette();
    QList<ProfileColor> candidates;
    for (const ProfileColor& entry : palette)
        if (entry.key != u"brand"_s)
            candidates.append(entry);
    return candidates.at(int(nameHash(name) % quint32(candidates.size())));
}

ProfileColor conditionColor(const ConditionEntry& e) {
    return conditionPaletteFor(e.color, e.name, e.isPregnancy());
}

QString conditionKindIcon(const QString& kind) {
    static const Glyphs glyphs;
    if (kind == u"treatment"_s)
        return glyphs.briefcaseMedical;
    if (kind == u"pregnancy"_s)
        return glyphs.baby;
    if (kind == u"other"_s)
        return glyphs.folderBookmark;
    return glyphs.bandage;
}

QColor linkTypeColor(const QString& type) {
    if (type == u"medication"_s)
        return QColor(0x2563EB);
    if (type == u"document"_s)
        return QColor(0x0EA5E9);
    if (type == u"event"_s)
        return QColor(0x7C3AED);
    if (type == u"memory_fact"_s)
        return QColor(0x0D9488);
    return QColor(0xF59E0B);
}

QString linkTypeIcon(const QString& type) {
    static const Glyphs glyphs;
    if (type == u"medication"_s)
        return glyphs.pill;
    if (type == u"document"_s)
        return glyphs.fileText;
    if (type == u"event"_s)
        return glyphs.calendar;
    if (type == u"memory_fact"_s)
        return glyphs.brain;
    return glyphs.frown;
}

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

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
    if (due)
        dueDay = due->date();
    else if (start)
        dueDay = dateOf(civil(start->date()) + days(280));
    if (!dueDay)
        return std::nullopt;
    const sys_days t = civil(today.value_or(Clock::instance().now().toLocalTime().date()));
    const sys_days d = civil(*dueDay);
    const qint64 elapsed = std::clamp<qint64>((t - (d - days(280))).count(), 0, 1'048'576);
    const qint64 week = std::min<qint64>(elapsed / 7 + 1, 42);
    PregnancyInfo info;
    info.week = week;
    info.day = elapsed % 7;
    info.trimester = week <= 13 ? 1 : week <= 27 ? 2 : 3;
    info.dueDate = *dueDay;
    info.daysLeft = (d - t).count();
    return info;
}

std::optional<PregnancyInfo> pregnancyOf(const ConditionEntry& e, std::optional<QDate> today) {
    if (e.pregnancy)
        return e.pregnancy;
    if (e.isPregnancy())
        return pregnancyFrom(e.dueDate, e.onsetDate, today);
    return std::nullopt;
}

double pregnancyProgress(const PregnancyInfo& info) {
    return std::clamp((280.0 - double(info.daysLeft)) / 280.0, 0.0, 1.0);
}

} // namespace zivazivu
