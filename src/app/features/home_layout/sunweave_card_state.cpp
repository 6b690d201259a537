/*
 * Builds the insight card's view once, in the constructor, and copies it into members and variant
 * maps. Label and figure come finished from sunweaveView(); series, highlights and references are
 * passed on raw for the chart.
 */
#include "features/home_layout/sunweave_card_state.h"

#include "features/home_layout/sunweave_card.h"
#include "l10n/t.h"

namespace zivazivu {
namespace {

QVariantList variants(const std::vector<double>& numbers) {
    QVariantList list;
    for (const double number : numbers)
        list << number;
    return list;
}

// A missing reference becomes an invalid variant, which keeps it apart from a reference of 0.
QVariant orNone(const std::optional<double>& number) {
    return number ? QVariant(*number) : QVariant();
}

} // namespace

SunweaveCardState::SunweaveCardState(const boost::json::object& data, QObject* parent)
    : QObject(parent) {
    const std::optional<SunweaveView> view = sunweaveView(*T(), data, appLocaleTag());
    // Leaves m_shown and the other members at their initial values when signal "a" cannot be read.
    if (!view)
        return;
    m_shown = true;
    m_heading = view->heading;
    m_tone = view->tone;
    m_title = view->title;
    m_question = view->question;
    m_promptKey = view->promptKey.value_or(QString());
    for (const SunweaveTile& tile : view->tiles) {
        QVariantList highlight;
        for (const int position : tile.signal.highlight)
            highlight << position;
        m_tiles << QVariantMap{{"label", tile.label},
                               {"value", tile.value},
                               {"kind", tile.signal.key},
                               {"icon", tile.signal.icon()},
                               {"line", tile.signal.drawsLine()},
                               {"series", variants(tile.signal.series)},
                               {"highlight", highlight},
                               {"low", orNone(tile.signal.refLow)},
                               {"high", orNone(tile.signal.refHigh)}};
    }
}

} // namespace zivazivu

#include "moc_sunweave_card_state.cpp"
