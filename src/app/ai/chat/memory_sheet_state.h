// The facts the assistant remembers, as the memory sheet lists them, and
// forgetting one. Only what the person confirmed in the chat is here.
#pragma once

#include "ai/services/ai_chat_api.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class MemorySheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error", "empty" or "shown".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    // Per fact: {id, text, details}; details are the values joined by " · ".
    Q_PROPERTY(QVariantList facts READ facts NOTIFY changed)
public:
    explicit MemorySheetState(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    // A failure leaves the fact listed, without a word.
    Q_INVOKABLE void forget(qint64 id);

    QString content() const;
    QVariantList facts() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch();
    QCoro::Task<void> drop(qint64 id);

    std::optional<std::vector<MemoryFact>> m_facts;
    bool m_failed = false;
};

// The values of a fact's details, each as text, in their order.
QString memoryDetailsText(const MemoryFact& fact);

} // namespace zivazivu
