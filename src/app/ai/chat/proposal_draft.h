// What was typed into one proposal's card, kept in the conversation's store
// so that the card shows it again when the chat makes it anew.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ChatSessionStore;

class ProposalDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A number as QML holds one; server ids stay far below 2^53.
    Q_PROPERTY(double proposalId READ proposalId WRITE setProposalId NOTIFY proposalIdChanged)
public:
    // Without a store, the process-wide one.
    explicit ProposalDraft(QObject* parent = nullptr, ChatSessionStore* store = nullptr);

    double proposalId() const { return double(m_proposalId); }
    void setProposalId(double proposalId);

    // Empty when nothing was typed; an empty text forgets the field.
    Q_INVOKABLE QString text(const QString& field) const;
    Q_INVOKABLE void setText(const QString& field, const QString& text);

Q_SIGNALS:
    void proposalIdChanged();

private:
    ChatSessionStore& store() const;

    ChatSessionStore* m_store;
    qint64 m_proposalId = 0;
};

} // namespace zivazivu
