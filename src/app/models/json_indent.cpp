/*
 * Walks the text once, byte by byte, copying tokens to a new array and putting line breaks and
 * indentation between them. White space outside strings is dropped, so the input's own layout
 * leaves no trace. Brackets move the depth that newline turns into two spaces per level, and
 * nextToken looks ahead so an empty container stays on one line.
 */
#include "models/json_indent.h"

namespace zivazivu {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The next character that is not white space, from position i.
char nextToken(const QByteArray& text, qsizetype i) {
    while (i < text.size() && blank(text[i]))
        ++i;
    return i < text.size() ? text[i] : '\0';
}

} // namespace

QByteArray indentJson(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size() + text.size() / 2);
    int depth = 0;
    const auto newline = [&] {
        out.append('\n');
        out.append(QByteArray(depth * 2, ' '));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const qsizetype start = i++;
            // A backslash skips the byte after it too, so the quote in "a\"b" does not end the
            // string.
            while (i < text.size() && text[i] != '"')
                i += text[i] == '\\' ? 2 : 1;
            out.append(text.mid(start, i - start + 1));
        } else if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            out.append(c);
            if (nextToken(text, i + 1) == close) {
                out.append(close);
                while (text[++i] != close) {
                }
            } else {
                ++depth;
                newline();
            }
        } else if (c == '}' || c == ']') {
            // Lowered before the line break, so the closing bracket aligns with the line that
            // opened it.
            --depth;
            newline();
            out.append(c);
        } else if (c == ',') {
            out.append(c);
            newline();
        } else if (c == ':') {
            out.append(": ");
        } else if (!blank(c)) {
            out.append(c);
        }
    }
    return out;
}

} // namespace zivazivu
