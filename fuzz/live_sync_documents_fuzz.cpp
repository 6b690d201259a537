// The change signal's document as the database answers it: its typed fields
// made plain, and the marker's revision, writer and domain read from them.
#include "fuzz_input.h"

#include "core/sync/document_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& document) {
        const boost::json::object fields = plainDocumentFields(document);
        markerRevision(fields);
        markerText(fields, "client_id");
        markerText(fields, "domain");
    });
    return 0;
}
