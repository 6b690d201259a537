// Any text given as a server time either parses or fails with FormatFailure.
#include "models/read_failure.h"
#include "models/server_time.h"
#include "models/symptom_entry.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        zivazivu::parseServerTime(text);
    } catch (const zivazivu::FormatFailure&) {
    }
    try {
        zivazivu::parseSymptomTime(text);
    } catch (const zivazivu::FormatFailure&) {
    }
    return 0;
}
