// The links card: the links still waiting, the decisions made in this
// card's life and whether a decision is on its way.
#pragma once

#include "models/ai_home_cards.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <vector>

namespace zivazivu {

class AiLinksCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by aiHomeBlock's creator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "2/3", or empty when no counter is shown.
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    // The first remaining link; empty texts when none remains.
    Q_PROPERTY(int linkId READ linkId NOTIFY changed)
    Q_PROPERTY(QString fromType READ fromType NOTIFY changed)
    Q_PROPERTY(QString fromTitle READ fromTitle NOTIFY changed)
    Q_PROPERTY(QString toTitle READ toTitle NOTIFY changed)
    Q_PROPERTY(QString toKind READ toKind NOTIFY changed)
    // The server's reason, else the rule that the name matches.
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    using Decider =
        std::function<QCoro::Task<std::vector<AiLinkData>>(const AiLinkData& link, bool accept)>;

    // Without a decider, AiHomeApi.decide.
    explicit AiLinksCardState(std::vector<AiLinkData> links, Decider onDecide = {},
                              QObject* parent = nullptr);

    QString title() const;
    QString counter() const;
    bool done() const { return m_links.empty(); }
    int linkId() const { return done() ? 0 : static_cast<int>(m_links.front().id); }
    QString fromType() const { return done() ? QString() : m_links.front().from.type; }
    QString fromTitle() const { return done() ? QString() : m_links.front().from.title; }
    QString toTitle() const { return done() ? QString() : m_links.front().to.title; }
    QString toKind() const;
    QString reason() const;
    bool busy() const { return m_busy; }
    int decided() const { return m_decided; }

    Q_INVOKABLE void decide(bool accept);
    // The creator's new list becomes the remaining links; the decisions
    // made stay counted.
    void reconfigure(std::vector<AiLinkData> links);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> send(AiLinkData link, bool accept);

    std::vector<AiLinkData> m_links;
    Decider m_onDecide;
    int m_decided = 0;
    bool m_busy = false;
};

} // namespace zivazivu
