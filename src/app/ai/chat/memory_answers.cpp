/*
 * Keeps two lists: one field per row, and one answer per distinct question id, with each field
 * holding the index of its answer. begin() fills both, taking starting texts from the draft, and
 * setAnswer() writes a change to the shared answer and to the draft, then signals the rows that
 * show it.
 */
#include "ai/chat/memory_answers.h"

#include <algorithm>

namespace zivazivu {

void MemoryAnswers::begin(const QVariantList& questions) {
    if (m_begun)
        return;
    // Set before the empty check, so an empty first list also uses up the one call that counts.
    m_begun = true;
    if (questions.isEmpty())
        return;
    // The last row is inclusive: three questions announce rows 0 to 2. An empty list would give
    // -1, hence the return above.
    beginInsertRows({}, 0, int(questions.size()) - 1);
    for (const QVariant& question : questions) {
        const QVariantMap fields = question.toMap();
        const QString id = fields.value(QStringLiteral("id")).toString();
        m_fields.push_back(
            {id, fields.value(QStringLiteral("question")).toString(), answerFor(id)});
    }
    endInsertRows();
}

// Ids a, b, a give the places 0, 1, 0 and two answers. An index stays good when m_answers grows,
// where a pointer into it could dangle.
std::size_t MemoryAnswers::answerFor(const QString& questionId) {
    const auto found = std::find_if(m_answers.begin(), m_answers.end(),
                                    [&](const auto& answer) { return answer.first == questionId; });
    if (found != m_answers.end())
        return std::size_t(found - m_answers.begin());
    m_answers.emplace_back(questionId, m_draft ? m_draft->text(questionId) : QString());
    return m_answers.size() - 1;
}

void MemoryAnswers::setAnswer(int row, const QString& text) {
    if (row < 0 || row >= int(m_fields.size()))
        return;
    const std::size_t answer = m_fields[std::size_t(row)].answer;
    // Text written back unchanged stops here, without a signal.
    if (m_answers[answer].second == text)
        return;
    m_answers[answer].second = text;
    if (m_draft)
        m_draft->setText(m_answers[answer].first, text);
    for (int other = 0; other < int(m_fields.size()); ++other) {
        if (m_fields[std::size_t(other)].answer == answer) {
            const QModelIndex at = index(other);
            Q_EMIT dataChanged(at, at, {AnswerRole});
        }
    }
}

QVariantList MemoryAnswers::answers() const {
    QVariantList list;
    for (const auto& [id, text] : m_answers)
        list.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("text"), text}});
    return list;
}

int MemoryAnswers::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant MemoryAnswers::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Field& field = m_fields[std::size_t(index.row())];
    switch (role) {
    case QuestionIdRole:
        return field.questionId;
    case QuestionRole:
        return field.question;
    case AnswerRole:
        return m_answers[field.answer].second;
    default:
        return {};
    }
}

QHash<int, QByteArray> MemoryAnswers::roleNames() const {
    return {{QuestionIdRole, "questionId"}, {QuestionRole, "question"}, {AnswerRole, "answer"}};
}

} // namespace zivazivu

#include "moc_memory_answers.cpp"
