// The immune state of GET "/immunity" and the rules its screen draws by:
// the layers' colours and verdicts, the range bars, the recovery chart and
// the medicine and stress bars.
#include "fuzz_input.h"

#include "features/immunity/immunity_data.h"
#include "features/immunity/immunity_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const ImmunityData immunity = ImmunityData::fromJson(o);
        LayerColors::of(immunity.level, immunity.rings);
        for (int layer = 0; layer < 5; ++layer) {
            layerVerdict(layer, immunity, *T());
            ringFraction(immunity.rings.list()[std::size_t(layer)]);
        }
        latestLab(immunity);
        for (const ImmunityLab& lab : immunity.labs.items)
            rangeBarGeometry(lab.value, lab.low, lab.high);
        recoveryScaleDays(immunity.recovery.past);
        if (immunity.episode)
            recoveryProgress(*immunity.episode, immunity.recovery.usual_days);
        for (const ImmunityMed& med : immunity.meds)
            medProgress(med);
        for (const std::optional<qint64>& stress : immunity.states.stress)
            stressBarHeight(stress);
        stressBarHeight(immunity.states.today.stress);
    });
    return 0;
}
