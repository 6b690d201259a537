/*
 * Offers conditions as chips and works out the next selection when one is toggled, without
 * changing the selection itself. Options given by the editor take the place of the shared cache,
 * so the cache is loaded and followed only if there are none when the event loop first runs. From
 * then on the cache's change signal is passed on as this object's own, which makes QML read the
 * chips again.
 */
#include "features/conditions/condition_picker_state.h"

#include "features/conditions/condition_views.h"
#include "features/conditions/condition_visuals.h"
#include "state/conditions_state.h"

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

ConditionPickerState::ConditionPickerState(QObject* parent)
    : QObject(parent) {
    // Options are set after construction: decide once the event loop runs.
    QMetaObject::invokeMethod(this, &ConditionPickerState::listen, Qt::QueuedConnection);
}

void ConditionPickerState::listen() {
    if (m_listening || !m_options.isEmpty())
        return;
    m_listening = true;
    connect(&ConditionsState::instance(), &ConditionsState::changed, this,
            &ConditionPickerState::changed);
    ConditionsState::instance().load();
}

bool ConditionPickerState::isSelected(qint64 id) const {
    return std::any_of(m_selected.cbegin(), m_selected.cend(),
                       [&](const QVariant& v) { return v.toLongLong() == id; });
}

QVariantList ConditionPickerState::chips() const {
    std::vector<ConditionEntry> choices;
    for (const QVariant& option : m_options)
        if (option.canConvert<ConditionEntry>())
            choices.push_back(option.value<ConditionEntry>());
    // Tests the options, not the choices read from them: options that hold no ConditionEntry are
    // skipped, and a list of nothing else gives no chips rather than the cache's.
    if (m_options.isEmpty())
        choices = ConditionsState::instance().active();
    QVariantList chips;
    for (const ConditionEntry& e : choices) {
        const ProfileColor palette = conditionColor(e);
        chips.append(QVariantMap{{u"id"_s, e.id},
                                 {u"name"_s, e.name},
                                 {u"icon"_s, conditionKindIcon(e.kind)},
                                 {u"colors"_s, gradientColors(palette.colors)},
                                 {u"accent"_s, palette.middle()},
                                 {u"selected"_s, isSelected(e.id)}});
    }
    return chips;
}

// With 3 and 7 selected, toggling 7 returns just 3, and toggling 9 returns 3, 7, 9. The chips
// follow once the editor assigns the result to selected.
QVariantList ConditionPickerState::toggled(qint64 id) const {
    QVariantList ids = m_selected;
    if (isSelected(id))
        ids.removeIf([&](const QVariant& v) { return v.toLongLong() == id; });
    else
        ids.append(id);
    return ids;
}

} // namespace zivazivu

#include "moc_condition_picker_state.cpp"
