// The answer fields of a remembered fact's questions: made once from the
// questions the card first shows, one per question in their order; two
// questions with the same id share one answer. What was typed stays as the
// proposal around it changes, and, through the card's draft, when the card
// is made anew.
#pragma once

#include "ai/chat/proposal_draft.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

class MemoryAnswers : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // Where the typed answers are kept beyond this model; set before begin().
    Q_PROPERTY(zivazivu::ProposalDraft* draft MEMBER m_draft)
public:
    enum Role { QuestionIdRole = Qt::UserRole + 1, QuestionRole, AnswerRole };

    using QAbstractListModel::QAbstractListModel;

    // [{id, question}]; only the first call makes fields, with the answers
    // the draft holds.
    Q_INVOKABLE void begin(const QVariantList& questions);
    Q_INVOKABLE void setAnswer(int row, const QString& text);
    // [{id, text}] of every question id, in the order its first field was
    // made, with the text as typed.
    Q_INVOKABLE QVariantList answers() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Field {
        QString questionId;
        QString question;
        std::size_t answer;
    };

    // The place of the question id's answer, made when it is new.
    std::size_t answerFor(const QString& questionId);

    QPointer<ProposalDraft> m_draft;
    bool m_begun = false;
    std::vector<Field> m_fields;
    // By question id, in the order the ids first came.
    std::vector<std::pair<QString, QString>> m_answers;
};

} // namespace zivazivu
