/*
 * Rebuilds the whole view map on each setData() and then signals the change; the constructor
 * builds one from empty data, so view() is filled from the start.
 */
#include "features/immunity/immunity_home_card_state.h"

#include "features/immunity/immunity_views.h"
#include "l10n/t.h"

namespace zivazivu {

ImmunityHomeCardState::ImmunityHomeCardState(QObject* parent)
    : QObject(parent)
    , m_view(homeCardView({}, *T())) {}

void ImmunityHomeCardState::setData(const QVariantMap& data) {
    m_data = data;
    m_view = homeCardView(data, *T());
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_immunity_home_card_state.cpp"
