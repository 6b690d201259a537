// The insights' links to their conversations, as any stored text: read or
// dropped whole, and links read are written back to the same links.
#include "mobile/insight_links.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    const InsightLinks links =
        readInsightLinks(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (readInsightLinks(insightLinksText(links)) != links)
        std::abort();
    return 0;
}
