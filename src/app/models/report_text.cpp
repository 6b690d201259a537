// Reading the plain text of an older report, as the report writer lays it
// out: a preface ended by a line of "=", capital section headers, items
// introduced by "- ", dated tails after " — ".
#include "models/report.h"

#include <QRegularExpression>

namespace zivazivu {

namespace {

QString sectionKey(const QString& header) {
    static const QHash<QString, QString> keys{
        {QStringLiteral("DOCUMENTE"), QStringLiteral("documente")},
        {QStringLiteral("SIMPTOME"), QStringLiteral("simptome")},
        {QStringLiteral("PARAMETRI VITALI"), QStringLiteral("parametri")},
        {QStringLiteral("MEDICAMENTE"), QStringLiteral("medicamente")},
        {QStringLiteral("CONVERSAȚII CU ASISTENTUL"), QStringLiteral("conversatii")},
    };
    // An unknown header becomes its own key in lower case, so its section is kept and not dropped.
    return keys.value(header, header.toLower());
}

bool isHeader(const QString& line) {
    // Upper-casing must leave the line as it is. Item lines are ruled out because an item written
    // wholly in capitals would otherwise open a section; lines of one or two characters do not
    // count either.
    return !line.startsWith(QStringLiteral("- ")) && line.toUpper() == line && line.size() > 2;
}

ReportItem titled(const QString& title) {
    ReportItem item;
    item.title = title;
    return item;
}

ReportItem symptomItem(const QString& text) {
    // The groups are date, title, severity and note. "3 mai, 10:30: Tuse · intensitate 4/10 —
    // noaptea" gives "3 mai, 10:30", "Tuse", 4 and "noaptea": the date ends at the first colon
    // followed by a space, so the colon in the time does not split it.
    static const QRegularExpression pattern(
        QStringLiteral("^(.+?): (.+?)(?: · intensitate (\\d+)/10)?(?: — (.+))?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return titled(text);
    ReportItem item = titled(m.captured(2));
    item.date = m.captured(1);
    if (m.hasCaptured(4))
        item.note = m.captured(4);
    if (m.hasCaptured(3)) {
        bool ok = false;
        const qint64 severity = m.captured(3).toLongLong(&ok);
        // A run of digits too long for 64 bits fails to convert and leaves the severity unset.
        if (ok)
            item.severity = severity;
    }
    return item;
}

ReportItem datedItem(const QString& text) {
    // The tail may hold no dash, so the split falls at the last one: "Analize — sânge — 3 mai"
    // gives the title "Analize — sânge" and the date "3 mai".
    static const QRegularExpression pattern(QStringLiteral("^(.+) — ([^—]+)$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return titled(text);
    ReportItem item = titled(m.captured(1));
    item.date = m.captured(2).trimmed();
    return item;
}

ReportItem itemOf(const QString& sectionKey, const QString& text) {
    if (sectionKey == u"simptome")
        return symptomItem(text);
    // These two kinds keep the whole line as title, even when it contains a dash.
    if (sectionKey == u"parametri" || sectionKey == u"medicamente")
        return titled(text);
    return datedItem(text);
}

} // namespace

ReportData ReportData::fromText(const QString& text) {
    // The two-character line end comes first, so it counts as one break and not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    ReportData data;
    std::optional<ReportSection> current;
    // Moves the open section into the result, if there is one. Empty text survives only in a
    // section without items.
    const auto close = [&] {
        if (!current)
            return;
        if (!current->items.empty())
            current->emptyText.reset();
        data.sections.push_back(std::move(*current));
        current.reset();
    };
    bool prefaceDone = false;
    for (const QString& raw : text.split(lineEnd)) {
        const QString line = raw.trimmed();
        if (!prefaceDone) {
            // Everything up to and including this line is dropped; a text without it gives no
            // sections.
            prefaceDone = line.startsWith(QStringLiteral("===="));
            continue;
        }
        if (line.isEmpty())
            continue;
        if (isHeader(line)) {
            // The previous section must be stored before emplace replaces it.
            close();
            current.emplace();
            current->key = sectionKey(line);
            // "SIMPTOME" is shown as "Simptome".
            current->title = line.left(1) + line.mid(1).toLower();
            continue;
        }
        if (!current)
            continue;
        // The two characters of the dash and space are cut off. Another line replaces the empty
        // text, so the last one counts.
        if (line.startsWith(QStringLiteral("- ")))
            current->items.push_back(itemOf(current->key, line.mid(2)));
        else
            current->emptyText = line;
    }
    // No header follows the last section, so it is stored here.
    close();
    return data;
}

} // namespace zivazivu
