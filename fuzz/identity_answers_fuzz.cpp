// The identity provider's answers: a sign-in, a token refresh, an account
// lookup and the provider's error text.
#include "fuzz_input.h"

#include "core/auth/identity_answers.h"
#include "core/network/http_failure.h"

namespace {

// A reader may refuse an answer as a bad one; each is tried on its own.
template <class Read> void tryRead(Read read) {
    try {
        read();
    } catch (const zivazivu::HttpFailure&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        tryRead([&] { signInFromAnswer(o); });
        tryRead([&] { renewalFromAnswer(o); });
        tryRead([&] { accountFromLookup(o); });
        providerMessageOf(o);
    });
    return 0;
}
