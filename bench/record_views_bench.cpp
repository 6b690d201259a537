// The views the record page derives at each rebuild, over a five-year record
// (1,000 symptoms, 2,000 vital readings, 800 lab results in 60 documents),
// next to a bare parse of the same lists: the ratio is what the views cost
// against reading the record's JSON once (goal: at most 1).
#include "features/medical_history/history_insights.h"
#include "features/medical_history/lab_reports.h"
#include "models/bmi_entry.h"
#include "services/rest_request.h"

#include "decode_measures.h"

#include <benchmark/benchmark.h>

namespace {

using zivazivu::HistorySnapshot;

constexpr int kSymptoms = 1'000;
constexpr int kVitals = 2'000;
constexpr int kLabs = 800;
constexpr int kDocuments = 60;
constexpr int kDays = 5 * 365;

std::string stamp(int daysBack, int minutes = 8 * 60) {
    const QDateTime at =
        QDateTime(QDate(2026, 12, 14), QTime(0, 0)).addDays(-daysBack).addSecs(minutes * 60);
    return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

struct Record {
    boost::json::array symptoms, vitals, labs, documents, weighIns;

    std::string bytes() const {
        return boost::json::serialize(boost::json::object{{"symptoms", symptoms},
                                                          {"vitals", vitals},
                                                          {"labs", labs},
                                                          {"documents", documents},
                                                          {"bmi", weighIns}});
    }
};

const Record& record() {
    static const Record r = [] {
        Record out;
        const char* names[] = {"Durere de cap", "Tuse seacă", "Greață",    "Durere de spate",
                               "Oboseală",      "Mâncărime",  " migrenă ", "Genunchi umflat"};
        for (int i = 0; i < kSymptoms; ++i)
            out.symptoms.push_back({{"id", 10'000 + i},
                                    {"name", names[i % 8]},
                                    {"severity", i % 10},
                                    {"created_at", stamp(i * kDays / kSymptoms, i % 600)}});
        for (int i = 0; i < kVitals; ++i)
            out.vitals.push_back({{"id", 20'000 + i},
                                  {"bp_sys", 110 + i % 30},
                                  {"bp_dia", 70 + i % 15},
                                  {"pulse", 60 + i % 25},
                                  {"spo2", 95 + i % 4},
                                  {"measured_at", stamp(i * kDays / kVitals, 7 * 60 + i % 120)}});
        for (int i = 0; i < kDocuments; ++i)
            out.documents.push_back({{"id", 30'000 + i},
                                     {"title", "Laborator · Buletin - " + std::to_string(i)},
                                     {"document_type", i % 5 ? "lab_result" : "scan"},
                                     {"document_date", stamp(i * kDays / kDocuments).substr(0, 10)},
                                     {"created_at", stamp(i * kDays / kDocuments)},
                                     {"attachments", boost::json::array{i}},
                                     {"files", boost::json::array{}}});
        const char* codes[] = {"hemoglobina", "leucocite", "tsh",      "ft4",        "ldl",
                               "hdl",         "crp",       "glicemie", "creatinina", "vitamina_d"};
        for (int i = 0; i < kLabs; ++i) {
            const int document = i % (kLabs / kDocuments + 1) == 0 ? -1 : i * kDocuments / kLabs;
            out.labs.push_back(
                {{"id", 40'000 + i},
                 {"marker", codes[i % 10]},
                 {"code", codes[i % 10]},
                 {"value", 4.5 + i % 13},
                 {"unit", "mg/dL"},
                 {"ref_low", i % 3 ? boost::json::value(3.0) : boost::json::value(nullptr)},
                 {"ref_high", 12.0},
                 {"measured_at", stamp(i * kDays / kLabs).substr(0, 10)},
                 {"document_id", document < 0 ? boost::json::value(nullptr)
                                              : boost::json::value(30'000 + document)},
                 {"created_at", stamp(i * kDays / kLabs)},
                 {"external", false}});
        }
        for (int i = 0; i < 260; ++i)
            out.weighIns.push_back(
                {{"weight_kg", 66.8 - i * 0.01}, {"bmi", 23.1}, {"created_at", stamp(i * 7)}});
        return out;
    }();
    return r;
}

const HistorySnapshot& snapshot() {
    static const HistorySnapshot s = [] {
        using namespace zivazivu;
        const Record& r = record();
        HistorySnapshot out;
        out.symptoms = rest::readList<SymptomEntry>(r.symptoms);
        out.labs = rest::readList<LabResult>(r.labs);
        out.documents = rest::readList<MedicalDocumentEntry>(r.documents);
        for (const auto& v : r.vitals)
            out.vitals.push_back(VitalsEntry::fromMap(v.as_object()));
        for (const auto& w : r.weighIns)
            out.weighIns.push_back(BmiEntry::fromMap(w.as_object()));
        out.loadedAt = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
        return out;
    }();
    return s;
}

// Everything the page derives at one rebuild.
std::size_t deriveViews(const std::string&) {
    using namespace zivazivu;
    const HistorySnapshot& s = snapshot();
    const std::vector<SymptomStat> stats = symptomStats(s.symptoms);
    std::size_t n = computeWhatChanged(s).size() + std::size_t(localFacts(s).size()) +
                    deriveMilestones(s).size() + trendMetrics(s).size() + stats.size() +
                    regionStatsFrom(stats).size();
    for (const LabReport& report : groupLabReports(s.labs, s.documents))
        n += report.byGroup().size();
    return n;
}

void BM_RecordListsParseOnly(benchmark::State& state) {
    zivazivu::bench::parseOnly(state, record().bytes(), kSymptoms + kVitals + kLabs);
}
BENCHMARK(BM_RecordListsParseOnly)->Unit(benchmark::kMillisecond);

void BM_RecordViews(benchmark::State& state) {
    snapshot();
    zivazivu::bench::intoModels(state, record().bytes(), kSymptoms + kVitals + kLabs, deriveViews);
}
BENCHMARK(BM_RecordViews)->Unit(benchmark::kMillisecond);

void BM_RecordViewsOverParse(benchmark::State& state) {
    snapshot();
    zivazivu::bench::modelsOverParse(state, record().bytes(), deriveViews);
}
BENCHMARK(BM_RecordViewsOverParse)->Unit(benchmark::kMillisecond);

} // namespace
