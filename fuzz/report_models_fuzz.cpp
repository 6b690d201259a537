// Stored report records and the plain text of older reports.
#include "fuzz_input.h"

#include "models/report.h"

#include <QString>

// Reads the bytes first as a stored JSON record, then, whether or not that worked, as report text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const ReportRecord record = ReportRecord::fromJson(o);
        // Reads back what toJson() wrote, without comparing the two records.
        ReportRecord::fromJson(record.toJson());
        // Both the data and its person may be absent.
        if (record.data && record.data->person)
            record.data->person->initials();
    });
    const ReportData rebuilt = ReportData::fromText(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    rebuilt.toJson();
    return 0;
}
