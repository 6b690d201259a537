// The AI server's scan results and its scan quota.
#include "fuzz_input.h"

#include "ai/services/scan_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        ScanExtraction::fromJson(o);
        ScanQuota::fromJson(o).remaining();
    });
    return 0;
}
