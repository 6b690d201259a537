// A five-year record of one person (1,000 symptoms, 2,000 vital readings,
// 800 lab results in 60 documents, weekly weigh-ins), as its lists' JSON and
// as the snapshot the record page reads, for the record page's benchmarks.
#pragma once

#include "features/medical_history/history_snapshot.h"
#include "services/rest_request.h"

#include <boost/json.hpp>

#include <string>

namespace zivazivu::bench {

// The builder spreads each count evenly over the five years, so a larger count makes rows denser
// and leaves the span as it is. Ids start 10,000 apart per list (symptoms at 10,000, vitals at
// 20,000), so a count above 10,000 would make ids of two lists overlap.
inline constexpr int kRecordSymptoms = 1'000;
inline constexpr int kRecordVitals = 2'000;
inline constexpr int kRecordLabs = 800;
inline constexpr int kRecordDocuments = 60;

// Each array holds plain JSON objects, newest day first. Weigh-ins carry no id, unlike the other
// four lists.
struct FiveYearRecord {
    boost::json::array symptoms, vitals, labs, documents, weighIns;

    // Serializes all five lists anew on each call, as one object; the weigh-ins go under the key
    // "bmi".
    std::string bytes() const {
        return boost::json::serialize(boost::json::object{{"symptoms", symptoms},
                                                          {"vitals", vitals},
                                                          {"labs", labs},
                                                          {"documents", documents},
                                                          {"bmi", weighIns}});
    }
};

namespace detail {

// Counts back from a fixed last day, 2026-12-14, so the record is the same on every run. The stamp
// has no zone suffix; recordStamp(1) gives "2026-12-13T08:00:00", and its first ten characters are
// the date alone.
inline std::string recordStamp(int daysBack, int minutes = 8 * 60) {
    const QDateTime at =
        QDateTime(QDate(2026, 12, 14), QTime(0, 0)).addDays(-daysBack).addSecs(minutes * 60);
    return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

} // namespace detail

// Built on the first call and kept for the rest of the program; later calls return the same
// object.
inline const FiveYearRecord& fiveYearRecord() {
    static const FiveYearRecord r = [] {
        using detail::recordStamp;
        constexpr int kDays = 5 * 365;
        FiveYearRecord out;
        const char* names[] = {"Durere de cap", "Tuse seacă", "Greață",    "Durere de spate",
                               "Oboseală",      "Mâncărime",  " migrenă ", "Genunchi umflat"};
        // Multiplying before dividing keeps the integer spread even: row 999 falls 999 * 1825 /
        // 1000 = 1823 days back.
        for (int i = 0; i < kRecordSymptoms; ++i)
            out.symptoms.push_back(
                {{"id", 10'000 + i},
                 {"name", names[i % 8]},
                 {"severity", i % 10},
                 {"created_at", recordStamp(i * kDays / kRecordSymptoms, i % 600)}});
        // There are more readings than days, so some days hold two: rows 0 and 1 both fall on the
        // last day, at 07:00 and 07:01.
        for (int i = 0; i < kRecordVitals; ++i)
            out.vitals.push_back(
                {{"id", 20'000 + i},
                 {"bp_sys", 110 + i % 30},
                 {"bp_dia", 70 + i % 15},
                 {"pulse", 60 + i % 25},
                 {"spo2", 95 + i % 4},
                 {"measured_at", recordStamp(i * kDays / kRecordVitals, 7 * 60 + i % 120)}});
        for (int i = 0; i < kRecordDocuments; ++i)
            out.documents.push_back(
                {{"id", 30'000 + i},
                 {"title", "Laborator · Buletin - " + std::to_string(i)},
                 {"document_type", i % 5 ? "lab_result" : "scan"},
                 {"document_date", recordStamp(i * kDays / kRecordDocuments).substr(0, 10)},
                 {"created_at", recordStamp(i * kDays / kRecordDocuments)},
                 {"attachments", boost::json::array{i}},
                 {"files", boost::json::array{}}});
        const char* codes[] = {"hemoglobina", "leucocite", "tsh",      "ft4",        "ldl",
                               "hdl",         "crp",       "glicemie", "creatinina", "vitamina_d"};
        // Values run from 4.5 to 16.5 against an upper limit of 12, so rows with i % 13 of 8 or
        // more are out of range. Every third row has no lower limit.
        for (int i = 0; i < kRecordLabs; ++i) {
            // Every 14th row (800 / 60 + 1) belongs to no document. The others map in order onto
            // documents 0 to 59: row 15 gives 15 * 60 / 800 = 1, hence id 30,001, which must match
            // the ids given to the documents above.
            const int document = i % (kRecordLabs / kRecordDocuments + 1) == 0
                                     ? -1
                                     : i * kRecordDocuments / kRecordLabs;
            out.labs.push_back(
                {{"id", 40'000 + i},
                 {"marker", codes[i % 10]},
                 {"code", codes[i % 10]},
                 {"value", 4.5 + i % 13},
                 {"unit", "mg/dL"},
                 {"ref_low", i % 3 ? boost::json::value(3.0) : boost::json::value(nullptr)},
                 {"ref_high", 12.0},
                 {"measured_at", recordStamp(i * kDays / kRecordLabs).substr(0, 10)},
                 {"document_id", document < 0 ? boost::json::value(nullptr)
                                              : boost::json::value(30'000 + document)},
                 {"created_at", recordStamp(i * kDays / kRecordLabs)},
                 {"external", false}});
        }
        // 260 weeks reach 1,813 days back, just inside the five years. Row 0 is the newest, so the
        // weight climbs over time from 64.21 to 66.8 kg.
        for (int i = 0; i < 260; ++i)
            out.weighIns.push_back({{"weight_kg", 66.8 - i * 0.01},
                                    {"bmi", 23.1},
                                    {"created_at", recordStamp(i * 7)}});
        return out;
    }();
    return r;
}

// The record read into the models, loaded at noon on its last day.
inline const HistorySnapshot& fiveYearSnapshot() {
    static const HistorySnapshot s = [] {
        const FiveYearRecord& r = fiveYearRecord();
        HistorySnapshot out;
        out.symptoms = rest::readList<SymptomEntry>(r.symptoms);
        out.labs = rest::readList<LabResult>(r.labs);
        out.documents = rest::readList<MedicalDocumentEntry>(r.documents);
        for (const auto& v : r.vitals)
            out.vitals.push_back(VitalsEntry::fromMap(v.as_object()));
        for (const auto& w : r.weighIns)
            out.weighIns.push_back(BmiEntry::fromMap(w.as_object()));
        // Noon lies after every stamp of the last day, the latest being 08:00, so no entry is in
        // the snapshot's future.
        out.loadedAt = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
        return out;
    }();
    return s;
}

} // namespace zivazivu::bench
