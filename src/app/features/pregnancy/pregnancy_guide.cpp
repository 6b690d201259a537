/*
 * Loads a language's guide from a JSON resource and answers lookups in it. pregnancyGuide() picks
 * the language, has readGuide() parse its file at the first request and returns the same object
 * from then on. Weeks go in a hash by number and milestones in a list in file order; what week()
 * and milestone() return points into that kept object. milestoneWindow() needs no guide: it turns
 * a milestone's weeks into dates.
 */
#include "features/pregnancy/pregnancy_guide.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

constexpr int kLastWeek = 42;

// A missing or null value gives an empty optional, so it is not mistaken for a size of 0.
std::optional<double> optionalNumber(const QJsonValue& value) {
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

MilestoneKind kindOf(const QString& name) {
    static const QHash<QString, MilestoneKind> kinds{{u"visit"_s, MilestoneKind::visit},
                                                     {u"test"_s, MilestoneKind::test},
                                                     {u"scan"_s, MilestoneKind::scan},
                                                     {u"vaccine"_s, MilestoneKind::vaccine},
                                                     {u"prep"_s, MilestoneKind::prep}};
    // An unknown kind counts as a visit.
    return kinds.value(name, MilestoneKind::visit);
}

QStringList texts(const QJsonArray& array) {
    QStringList list;
    for (const QJsonValue& value : array)
        list << value.toString();
    return list;
}

// The data files are part of the build; a missing one is a build fault.
PregnancyGuide readGuide(const QString& language) {
    QFile file(u":/Zivazivu/Features/Pregnancy/guide/"_s + language + u".json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the pregnancy guide %s is not in the resources", qPrintable(language));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    PregnancyGuide guide;
    for (const QJsonValue& value : root.value("weeks"_L1).toArray()) {
        const QJsonObject w = value.toObject();
        // Filled by position, so the order must match the struct; length and weight share a type
        // and would swap unnoticed.
        PregnancyWeek week{
            w.value("week"_L1).toInt(),           w.value("size"_L1).toString(),
            optionalNumber(w.value("length"_L1)), optionalNumber(w.value("weight"_L1)),
            w.value("baby"_L1).toString(),        w.value("body"_L1).toString(),
            texts(w.value("tips"_L1).toArray())};
        guide.weeks.insert(week.week, std::move(week));
    }
    for (const QJsonValue& value : root.value("milestones"_L1).toArray()) {
        const QJsonObject m = value.toObject();
        guide.milestones.push_back({m.value("key"_L1).toString(), m.value("from"_L1).toInt(),
                                    m.value("to"_L1).toInt(), kindOf(m.value("kind"_L1).toString()),
                                    m.value("title"_L1).toString(), m.value("body"_L1).toString(),
                                    m.value("optional"_L1).toBool()});
    }
    guide.warnings = texts(root.value("warnings"_L1).toArray());
    return guide;
}

} // namespace

const PregnancyWeek& PregnancyGuide::week(int number) const {
    // Week 0 gives week 1 and 50 gives 42; the data must hold each week from 1 to 42, as the
    // result of find() is dereferenced directly.
    return *weeks.find(std::clamp(number, 1, kLastWeek));
}

const PregnancyMilestone* PregnancyGuide::milestone(const QString& key) const {
    const auto found = std::find_if(milestones.begin(), milestones.end(),
                                    [&](const PregnancyMilestone& m) { return m.key == key; });
    return found == milestones.end() ? nullptr : &*found;
}

const PregnancyGuide& pregnancyGuide(const QString& languageCode) {
    if (languageCode == u"ro"_s) {
        static const PregnancyGuide ro = readGuide(u"ro"_s);
        return ro;
    }
    static const PregnancyGuide en = readGuide(u"en"_s);
    return en;
}

std::pair<QDate, QDate> milestoneWindow(const PregnancyMilestone& milestone, QDate dueDate) {
    // Weeks 12 to 14 give days 77 to 97 after lmp, both included: the first day of week 1 is lmp
    // itself.
    const QDate lmp = dueDate.addDays(-280);
    return {lmp.addDays(7 * milestone.fromWeek - 7), lmp.addDays(7 * milestone.toWeek - 1)};
}

} // namespace zivazivu
