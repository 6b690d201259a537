/*
 * Reads the state of a pregnancy from JSON: its info, the ticked milestones and two lists of logs
 * that share one reader. List elements that are not objects are skipped, but an object without a
 * readable start throws, and that ends the reading of the whole overview.
 */
#include "models/pregnancy_overview.h"

namespace zivazivu {

namespace {

std::vector<PregnancyLog> logs(const json::Object& object, std::string_view key) {
    std::vector<PregnancyLog> list;
    for (const json::Object* log : json::objects(object, key, json::NonObjects::Skip))
        list.push_back(PregnancyLog::fromJson(*log));
    return list;
}

} // namespace

PregnancyLog PregnancyLog::fromJson(const json::Object& o) {
    PregnancyLog log;
    log.id = json::integer(o, "id");
    log.kind = json::text(o, "kind");
    log.key = json::text(o, "key");
    const std::optional<QDateTime> started = json::conditionDateTime(o, "started_at");
    if (!started)
        throw FormatFailure("a pregnancy log without a readable \"started_at\"");
    log.startedAt = *started;
    log.endedAt = json::conditionDateTime(o, "ended_at");
    log.count = json::optionalInteger(o, "count");
    log.note = json::text(o, "note");
    return log;
}

std::optional<qint64> PregnancyLog::durationSeconds() const {
    if (!endedAt)
        return std::nullopt;
    // The result is signed: 10:00:00 to 10:00:45 gives 45, and an end before the start gives a
    // negative number.
    return startedAt.secsTo(*endedAt);
}

PregnancyOverview PregnancyOverview::fromJson(const json::Object& o) {
    PregnancyOverview overview;
    // Info that is missing or of another kind leaves the field empty and does not fail the
    // overview.
    if (const json::Value* info = json::member(o, "info"); info && info->is_object())
        overview.info = PregnancyInfo::fromJson(info->get_object());
    for (const auto& [key, id] : json::objectMember(o, "milestones_done"))
        overview.milestonesDone.insert(json::fromUtf8(key), json::truncatedInteger(id, key));
    overview.kicks = logs(o, "kicks");
    overview.contractions = logs(o, "contractions");
    return overview;
}

// The hash is taken by value and moved into the copy, so this overview keeps its own milestones.
PregnancyOverview PregnancyOverview::copyWith(QHash<QString, qint64> milestonesDone) const {
    PregnancyOverview copy = *this;
    copy.milestonesDone = std::move(milestonesDone);
    return copy;
}

} // namespace zivazivu
