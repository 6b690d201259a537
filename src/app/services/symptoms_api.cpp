/*
 * Reads, creates, deletes and corrects symptom notes, one request per call except for the paged
 * reads. listBetween filters what listAll gathers, and listAll in turn calls list until a page
 * comes back short or enough notes are held. The writing calls build a JSON body and return the
 * note read from the server's answer.
 */
#include "services/symptoms_api.h"

#include "services/rest_request.h"
#include "services/wire_values.h"

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

// Ends with a slash: listing and creating use it as it is, the other calls append directly to it.
const QString kSymptoms = u"/symptoms/"_s;

} // namespace

QCoro::Task<std::vector<SymptomEntry>> SymptomsApi::list(int skip) {
    RestRequest request("GET", kSymptoms, {{"skip", skip}, {"limit", kPageSize}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<SymptomEntry>(answer.body);
}

// The bound is checked before each page and the result is not cut: with maxTotal 250 and 450
// notes, two pages of 200 are read and 400 notes returned.
QCoro::Task<std::vector<SymptomEntry>> SymptomsApi::listAll(int maxTotal) {
    std::vector<SymptomEntry> all;
    int skip = 0;
    while (int(all.size()) < maxTotal) {
        std::vector<SymptomEntry> page = co_await list(skip);
        const int count = int(page.size());
        all.insert(all.end(), std::make_move_iterator(page.begin()),
                   std::make_move_iterator(page.end()));
        // A short page is the last one. With 450 notes the pages hold 200, 200 and 50; with
        // exactly 400, a third, empty page ends the loop.
        if (count < kPageSize)
            break;
        skip += count;
    }
    co_return all;
}

QCoro::Task<std::vector<SymptomEntry>> SymptomsApi::listBetween(QDateTime from, QDateTime to) {
    std::vector<SymptomEntry> notes = co_await listAll();
    // The window is applied here because list takes no time bounds.
    std::erase_if(notes,
                  [&](const SymptomEntry& e) { return e.createdAt < from || e.createdAt > to; });
    co_return notes;
}

QCoro::Task<SymptomEntry> SymptomsApi::create(SymptomInput s) {
    // Unset or empty optional fields are left out of the body altogether, not sent as null; the
    // name and the source are sent in every case.
    boost::json::object body{{"name", json::toJson(s.name.trimmed())}};
    if (s.severity)
        body["severity"] = *s.severity;
    // A note of spaces only counts as no note.
    if (!s.note.trimmed().isEmpty())
        body["note"] = json::toJson(s.note.trimmed());
    body["source"] = "manual";
    if (!s.photoIds.empty())
        body["photo_ids"] = wire::ids(s.photoIds);
    if (!s.conditionIds.empty())
        body["condition_ids"] = wire::ids(s.conditionIds);
    if (s.seriesId)
        body["series_id"] = *s.seriesId;
    RestRequest request("POST", kSymptoms, {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<SymptomEntry>(answer.body, rest::Answer::Required);
}

QCoro::Task<void> SymptomsApi::delete_(qint64 id) {
    co_await rest::remove(kSymptoms + rest::segment(id));
}

QCoro::Task<std::vector<SymptomCodeOption>> SymptomsApi::codes(QString query) {
    QueryItems items;
    rest::addText(items, "q", query, true);
    RestRequest request("GET", kSymptoms + u"codes"_s, std::move(items));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<SymptomCodeOption>(answer.body);
}

QCoro::Task<SymptomEntry> SymptomsApi::correctNormalization(qint64 noteId, QString code) {
    // The attributes go out as an empty object, so the correction carries only the code.
    boost::json::object body{{"code", json::toJson(code)}, {"attributes", boost::json::object{}}};
    RestRequest request("POST", kSymptoms + rest::segment(noteId) + u"/normalization"_s, {},
                        std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<SymptomEntry>(answer.body, rest::Answer::Required);
}

} // namespace zivazivu
