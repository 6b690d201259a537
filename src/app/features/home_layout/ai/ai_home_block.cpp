/*
 * Picks the card by the widget's id, reads its data into the matching model and pairs it with the
 * key under which its state is kept.
 */
#include "features/home_layout/ai/ai_home_block.h"

namespace zivazivu {

std::optional<AiHomeCard> aiHomeBlock(const HomeWidget& widget) {
    if (!widget.data)
        return std::nullopt;
    if (widget.id == u"ai_question") {
        AiQuestionData question = AiQuestionData::fromJson(*widget.data);
        // Braced initialisers run left to right, so the id is read before the question is moved
        // away; id 7 gives "aiq-7".
        return AiHomeCard{QStringLiteral("aiq-%1").arg(question.id), std::move(question)};
    }
    if (widget.id == u"ai_links") {
        std::vector<AiLinkData> links = AiLinkData::listFrom(*widget.data);
        if (links.empty())
            return std::nullopt;
        return AiHomeCard{widget.id, std::move(links)};
    }
    if (widget.id == u"ai_learned")
        return AiHomeCard{widget.id, AiLearnedData::fromJson(*widget.data)};
    return std::nullopt;
}

} // namespace zivazivu
