// One card's decision on a proposal: sent once at a time, the answer the
// server returns put in place in the conversation (also when the card has
// gone meanwhile), and a failure kept as the card's error line.
#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <utility>

namespace zivazivu {

class ChatSessionStore;

class ProposalDecision : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The answer being sent: an option's code, "accept", "skip" or "dismiss".
    Q_PROPERTY(QString pending READ pending NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    // Without a store, the process-wide one.
    explicit ProposalDecision(QObject* parent = nullptr, ChatSessionStore* store = nullptr);

    bool busy() const { return !m_pending.isEmpty(); }
    QString pending() const { return m_pending; }
    QString error() const { return m_error; }

    // `answers` is [{id, text}], sent in this order; blank texts are left
    // out. `confirmation`, when not empty, goes to the snack bar after an
    // accept.
    Q_INVOKABLE void accept(qint64 proposalId, const QVariantList& answers,
                            const QString& confirmation = {}, const QString& pending = {});
    // A skip's failure is not reported: the card stays open.
    Q_INVOKABLE void dismiss(qint64 proposalId, bool quietly = false);

Q_SIGNALS:
    void changed();

private:
    // The answers as AiChatApi sends them.
    QCoro::Task<void> decide(qint64 proposalId, bool accepting,
                             QList<std::pair<QString, QString>> answers, QString confirmation,
                             bool quietly);
    ChatSessionStore& store() const;

    ChatSessionStore* m_store;
    QString m_pending;
    QString m_error;
};

} // namespace zivazivu
