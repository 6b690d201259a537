/*
 * Shows one question and sends the chosen option through the answerer; the question that comes
 * back, now with its answer, replaces the one on show. Two copies are held: the one the creator
 * last handed in and the one displayed, which may be ahead of it.
 */
#include "features/home_layout/ai/ai_question_card_state.h"

#include "features/home_layout/ai/ai_card_texts.h"
#include "l10n/t.h"
#include "services/ai_home_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

// m_configured copies the question before m_question moves it away, an order set by their
// declaration in the class.
AiQuestionCardState::AiQuestionCardState(AiQuestionData question, Answerer onAnswer,
                                         QObject* parent)
    : QObject(parent)
    , m_configured(question)
    , m_question(std::move(question))
    , m_onAnswer(std::move(onAnswer)) {
    if (!m_onAnswer) {
        // The id is captured by value, so the default answerer does not depend on this object
        // staying alive.
        const qint64 id = m_question.id;
        m_onAnswer = [id](QString option) { return AiHomeApi::answer(id, std::move(option)); };
    }
}

QString AiQuestionCardState::title() const {
    return questionText(*T(), m_question);
}

QString AiQuestionCardState::context() const {
    return questionContext(*T(), m_question);
}

QVariantList AiQuestionCardState::options() const {
    const auto t = T();
    QVariantList options;
    for (const QString& code : m_question.options)
        options.append(QVariantMap{{QStringLiteral("code"), code},
                                   {QStringLiteral("label"), optionText(*t, code)}});
    return options;
}

QString AiQuestionCardState::answeredText() const {
    // The qualifier is needed because the member of the same name hides the free function.
    return answered() ? zivazivu::answeredText(*T(), m_question) : QString();
}

void AiQuestionCardState::answer(const QString& option) {
    if (m_busy)
        return;
    send(option);
}

QCoro::Task<void> AiQuestionCardState::send(QString option) {
    m_busy = true;
    Q_EMIT changed();
    QPointer<AiQuestionCardState> self(this);
    try {
        AiQuestionData answered = co_await m_onAnswer(std::move(option));
        if (!self)
            co_return;
        // m_configured is left as it was, which lets reconfigure tell a stale question from a new
        // one.
        m_question = std::move(answered);
    } catch (const std::exception&) {
        if (!self)
            co_return;
        AppNotice::instance().show(T()->aiFailed(), AppNotice::Tone::Error);
    }
    m_busy = false;
    Q_EMIT changed();
}

void AiQuestionCardState::reconfigure(AiQuestionData question) {
    // Compared with the last configured question, not the one shown. If question 7 came in
    // unanswered and was answered here, a redraw that still brings it unanswered does not differ
    // and the answer stays on screen; one that brings the answer does differ and is taken over.
    const bool differs = question.id != m_configured.id || question.answer != m_configured.answer;
    m_configured = question;
    if (!differs)
        return;
    m_question = std::move(question);
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_ai_question_card_state.cpp"
