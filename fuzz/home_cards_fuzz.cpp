// The home's server-made cards: a condition's focus, a treatment and the
// fitness figures with the texts drawn from them, the week-in-review card,
// and the home's shared readers of numbers, lists and server times.
#include "fuzz_input.h"

#include "features/home_layout/focus_cards.h"
#include "features/home_layout/home_v2.h"
#include "features/home_layout/sunweave_card.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const std::shared_ptr<const AppLocalizations> t = T();
        if (const auto condition = ConditionFocusData::fromJson(o)) {
            conditionCardTitle(*t, *condition);
            symptomTrendText(*t, *condition);
        }
        if (const auto treatment = TreatmentData::fromJson(o))
            treatmentCaption(*t, *treatment);
        if (const auto fitness = FitnessData::fromJson(o))
            heartText(*fitness);
        sunweaveView(*t, o, QStringLiteral("ro"));
        for (const auto& [key, value] : o) {
            homev2::num(&value);
            homev2::whole(&value);
            homev2::serverTime(&value);
            homev2::list(&value);
            SunweaveSignal::fromJson(&value);
        }
    });
    return 0;
}
