// The home's server-made cards: a condition's focus, a treatment and the
// fitness figures with the texts drawn from them, the week-in-review card,
// the assistant's question, links and learned cards with their sentences,
// the home's shared readers of numbers, lists and server times, and the
// layout and preferences answers with what each layout entry's card shows.
#include "fuzz_input.h"

#include "features/home_layout/ai/ai_card_rules.h"
#include "features/home_layout/ai/ai_card_texts.h"
#include "features/home_layout/ai/ai_home_block.h"
#include "features/home_layout/focus_cards.h"
#include "features/home_layout/home_entry_views.h"
#include "features/home_layout/home_v2.h"
#include "features/home_layout/sunweave_card.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"
#include "services/home_api.h"

namespace {

using namespace zivazivu;

void drawAssistantCard(const AppLocalizations& t, const AiHomeCard& card) {
    if (const auto* question = std::get_if<AiQuestionData>(&card.content)) {
        questionText(t, *question);
        questionContext(t, *question);
        answeredText(t, *question);
    } else if (const auto* learned = std::get_if<AiLearnedData>(&card.content)) {
        learnedLines(t, *learned);
        if (const AiFact* fact = shownFact(*learned))
            factText(t, *fact);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
    // One bad value refuses a card's whole data: each card is read on its own.
    for (const char* id : {"ai_question", "ai_links", "ai_learned"})
        fuzz::readObject(data, size, [id](const boost::json::object& o) {
            if (const auto card = aiHomeBlock({QString::fromLatin1(id), o}))
                drawAssistantCard(*T(), *card);
        });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const HomeLayout layout = HomeLayout::fromJson(o);
        for (const HomeWidget& entry : layout.entries) {
            homeEntryView(entry);
            homeTreatmentMap(entry);
            homeWeekQuestion(entry);
            weekHasContent(entry, layout.byId(QStringLiteral("today")));
        }
    });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { HomePreferences::fromJson(o); });
    return 0;
}
