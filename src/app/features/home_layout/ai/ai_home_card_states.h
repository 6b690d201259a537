// The states of the assistant's home cards, kept by the card's identity
// across layout reloads so that an answer or a decision on its way, and the
// decisions counted, survive a fresh layout.
#pragma once

#include "services/home_api.h"

#include <boost/json.hpp>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace zivazivu {

class AiHomeCardStates {
public:
    // The states are children of `owner`, owned by C++.
    explicit AiHomeCardStates(QObject* owner)
        : m_owner(owner) {}

    // An AiQuestionCardState, AiLinksCardState or AiLearnedCardState, or
    // null when aiHomeBlock gives no card (data that does not read too).
    QObject* stateFor(const HomeWidget& widget);

private:
    struct Kept {
        QPointer<QObject> state;
        boost::json::object data;
    };

    QObject* m_owner;
    QHash<QString, Kept> m_kept;
};

} // namespace zivazivu
