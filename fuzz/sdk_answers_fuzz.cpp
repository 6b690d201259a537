// The platform SDK's answers: pages of documents, grants, managed patients
// and access-log lines, an upload target, and the token answer.
#include "fuzz_input.h"

#include "zivazivu_sdk/src/models.h"
#include "zivazivu_sdk/src/oauth_tokens.h"

namespace {

// A reader may refuse an answer with JsonTypeError; each is tried on its own.
template <class Read> void tryRead(Read read) {
    try {
        read();
    } catch (const zivazivu::sdk::JsonTypeError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu::sdk;
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        tryRead([&] { Page<Document>::fromJson(o, &Document::fromJson); });
        tryRead([&] { Page<GrantInfo>::fromJson(o, &GrantInfo::fromJson); });
        tryRead([&] { Page<MyPatient>::fromJson(o, &MyPatient::fromJson); });
        tryRead([&] { Page<AccessEntry>::fromJson(o, &AccessEntry::fromJson); });
        tryRead([&] { UploadTarget::fromJson(o); });
        tryRead([&] {
            OAuthTokens::fromJson(o, QDateTime::fromSecsSinceEpoch(1'800'000'000)).toJson();
        });
    });
    return 0;
}
