// A fact the assistant remembers, and the allergy it becomes once confirmed:
// the substance named in its sentence and the date it has held since.
#include "fuzz_input.h"

#include "ai/services/ai_chat_api.h"
#include "features/allergies/allergy_facts.h"
#include "models/allergy_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const MemoryFact fact = MemoryFact::fromJson(o);
        sinceFromFact(fact);
        substanceFromFact(fact.text);
        unconfirmedFacts({fact}, {});
    });
    return 0;
}
