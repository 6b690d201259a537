// The question card: the question shown (the server's answer replaces it)
// and whether an answer is on its way.
#pragma once

#include "models/ai_home_cards.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class AiQuestionCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by aiHomeBlock's creator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString context READ context NOTIFY changed)
    // {code, label} in the server's order.
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(QString answeredText READ answeredText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    using Answerer = std::function<QCoro::Task<AiQuestionData>(QString option)>;

    // Without an answerer, AiHomeApi.answer for the question's id.
    explicit AiQuestionCardState(AiQuestionData question, Answerer onAnswer = {},
                                 QObject* parent = nullptr);

    QString title() const;
    QString context() const;
    QVariantList options() const;
    bool answered() const { return m_question.answer.has_value(); }
    QString answeredText() const;
    bool busy() const { return m_busy; }
    const AiQuestionData& question() const { return m_question; }

    Q_INVOKABLE void answer(const QString& option);
    // The creator's new question replaces the shown one only when its id or
    // answer differs from the one configured before.
    void reconfigure(AiQuestionData question);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> send(QString option);

    AiQuestionData m_configured;
    AiQuestionData m_question;
    Answerer m_onAnswer;
    bool m_busy = false;
};

} // namespace zivazivu
