#include "ai/chat/streamed_text.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <utility>

namespace zivazivu {
namespace {

// The live text edit keeps its last two lines: a word still coming may
// break the last anew, and where that one starts depends on the line before.
constexpr std::size_t kLiveLines = 2;
// Lines settle once the live text edit has more than this many.
constexpr std::size_t kSettleAfter = 8;

bool endsParagraph(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Whether the text from `at` on starts in the direction of its paragraph and
// of the whole text: a block takes its direction from its own first strong
// character, and a text edit its alignment from its text's, so a block cut
// anywhere else would run or align otherwise than the whole.
bool keepsDirection(QStringView text, qsizetype at) {
    qsizetype paragraph = at;
    while (paragraph > 0 && !endsParagraph(text[paragraph - 1]))
        --paragraph;
    const bool rightToLeft = text.mid(at).isRightToLeft();
    return rightToLeft == text.mid(paragraph).isRightToLeft() &&
           rightToLeft == text.isRightToLeft();
}

} // namespace

int StreamedText::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_blocks.size());
}

QVariant StreamedText::data(const QModelIndex& index, int role) const {
    if (role != TextRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_blocks.at(static_cast<std::size_t>(index.row()));
}

QHash<int, QByteArray> StreamedText::roleNames() const {
    return {{TextRole, "block"}};
}

void StreamedText::setText(const QString& text) {
    if (text == m_text)
        return;
    // An answer that grew keeps its settled lines; any other text starts anew.
    const bool grew = text.startsWith(QStringView(m_text).left(m_settled));
    m_text = text;
    if (!grew)
        unsettle();
    Q_EMIT restChanged();
}

void StreamedText::setStreaming(bool streaming) {
    if (streaming == m_streaming)
        return;
    m_streaming = streaming;
    if (!streaming)
        unsettle();
    Q_EMIT restChanged();
}

QString StreamedText::rest() const {
    return m_text.mid(m_settled);
}

void StreamedText::laidOut() {
    if (!m_streaming || std::exchange(m_settling, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_settling = false;
            if (m_live && m_live->textDocument())
                settle(*m_live->textDocument(), m_liveWidth);
        },
        Qt::QueuedConnection);
}

void StreamedText::settle(const QTextDocument& live, double width) {
    if (!m_streaming)
        return;
    if (!m_blocks.empty() && width != m_width) {
        unsettle();
        Q_EMIT restChanged();
        return;
    }
    // Laid out from an earlier rest: the next layout settles.
    if (live.characterCount() != m_text.size() - m_settled + 1)
        return;
    // Where each line starts in the rest, and whether a paragraph does there.
    std::vector<std::pair<qsizetype, bool>> lines;
    for (QTextBlock block = live.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int line = 0; layout && line < layout->lineCount(); ++line)
            lines.emplace_back(block.position() + layout->lineAt(line).textStart(), line == 0);
    }
    if (lines.size() <= kSettleAfter)
        return;
    const auto [start, paragraph] = lines[lines.size() - kLiveLines];
    const qsizetype cut = m_settled + start;
    if (start <= 0 || !keepsDirection(m_text, cut))
        return;
    // A hard break before the line is the end of the settled block; kept,
    // it would add an empty line under it.
    const bool hardBreak = paragraph || m_text[cut - 1] == QChar::LineSeparator;
    const int row = static_cast<int>(m_blocks.size());
    beginInsertRows({}, row, row);
    m_blocks.push_back(m_text.mid(m_settled, start - (hardBreak ? 1 : 0)));
    endInsertRows();
    m_settled = cut;
    m_width = width;
    Q_EMIT restChanged();
}

void StreamedText::unsettle() {
    if (m_blocks.empty())
        return;
    beginResetModel();
    m_blocks.clear();
    m_settled = 0;
    endResetModel();
}

} // namespace zivazivu

#include "moc_streamed_text.cpp"
