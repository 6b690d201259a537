#include "models/text_reuse.h"

#include <QAnyStringView>
#include <QUtf8StringView>

namespace zivazivu {
namespace {

QString converted(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

QString TextReuse::convert(std::string_view utf8) {
    if (!m_kept)
        m_kept = std::make_unique<Table>();
    // FNV-1a, its top byte the slot.
    quint64 hash = 0xCBF29CE484222325ull;
    for (const char byte : utf8)
        hash = (hash ^ quint8(byte)) * 0x100000001B3ull;
    QString& kept = (*m_kept)[hash >> 56];
    const QUtf8StringView text(utf8.data(), qsizetype(utf8.size()));
    // Nothing kept is empty: an empty text never reaches the table.
    if (kept.isEmpty() || !QAnyStringView::equal(text, kept))
        kept = converted(utf8);
    return kept;
}

QString textOf(std::string_view utf8) {
    TextReuse* const reuse = TextReuse::current();
    if (!reuse || utf8.empty() || utf8.size() > TextReuse::kLongest)
        return converted(utf8);
    return reuse->convert(utf8);
}

} // namespace zivazivu
