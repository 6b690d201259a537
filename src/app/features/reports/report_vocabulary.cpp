/*
 * Holds the fixed vocabulary of reports: labels for periods, the title split around its accent
 * word, the section keys, and the key, extension and MIME type of the formats. Labels are looked
 * up through T() on each call and follow the current language, while keys stay the same in all
 * languages. The order of the key list and of the format table is part of the contract, since both
 * are read by position.
 */
#include "features/reports/report_vocabulary.h"

#include "l10n/t.h"

namespace zivazivu {

QString ReportPeriodLabel::label(ReportPeriod period) {
    const auto t = T();
    switch (period) {
    case ReportPeriod::today:
        return t->today();
    case ReportPeriod::days30:
        return t->hdPeriod30();
    case ReportPeriod::days90:
        return t->es90Zile();
    case ReportPeriod::allTime:
        return t->rgTotIstoricul();
    case ReportPeriod::custom:
        break;
    }
    // Serves the custom period. With no default in the switch, the compiler can warn about a
    // period added without a label.
    return t->rgPersonalizat();
}

ReportTitle ReportTitle::current() {
    const auto t = T();
    // A private-use mark no text holds shows where the language puts the
    // accent word.
    const QChar mark(0xE000);
    // With "Raport " before the mark and nothing after it, the pieces are "Raport" and the accent
    // word, the latter with spaceBefore set because the text before it ends in a space. If the
    // mark is missing, value(1) is empty and the accent word comes last.
    const QStringList around = t->rpRaportMedical(QString(mark)).split(mark);
    const std::pair<QString, bool> written[] = {
        {around.value(0), false}, {t->rpRaportMedicalAccent(), true}, {around.value(1), false}};
    ReportTitle title;
    bool spaceAfter = false;
    for (const auto& [text, accent] : written) {
        const QString word = text.trimmed();
        // A non-empty word means text is not empty, so front() is valid here. The first piece gets
        // no space before it.
        if (!word.isEmpty())
            title.pieces.push_back(
                {word, accent, !title.pieces.empty() && (spaceAfter || text.front().isSpace())});
        spaceAfter = !text.isEmpty() && text.back().isSpace();
    }
    return title;
}

QString ReportTitle::text() const {
    QString joined;
    for (const Piece& piece : pieces) {
        if (piece.spaceBefore)
            joined += u' ';
        joined += piece.text;
    }
    return joined;
}

// Other code indexes this list, such as labels() and the PDF's rowOf, so a new key belongs at the
// end.
const QStringList& ReportIncludeKeys::keys() {
    static const QStringList keys{QStringLiteral("documente"),   QStringLiteral("simptome"),
                                  QStringLiteral("parametri"),   QStringLiteral("medicamente"),
                                  QStringLiteral("conversatii"), QStringLiteral("antecedente"),
                                  QStringLiteral("medici")};
    return keys;
}

// A QMap iterates in alphabetical order of its keys; walk keys() where the order of the sections
// matters.
QMap<QString, QString> ReportIncludeKeys::labels() {
    const auto t = T();
    const QStringList& k = keys();
    return {{k[0], t->commonDocuments()}, {k[1], t->imRingSymptoms()}, {k[2], t->rgParametri()},
            {k[3], t->fpMedications()},   {k[4], t->acsConversatii()}, {k[5], t->rsAntecedente()},
            {k[6], t->rsMedici()}};
}

// An unknown key is returned unchanged as its own label.
QString ReportIncludeKeys::labelOf(const QString& key) {
    return labels().value(key, key);
}

namespace {

struct FormatRow {
    const char* key;
    const char* extension;
    const char* mimeType;
};

// In the order of ReportFormat.
constexpr FormatRow kFormatRows[] = {{"pdf", "pdf", "application/pdf"},
                                     {"text", "txt", "text/plain;charset=utf-8"},
                                     {"archive", "zip", "application/zip"}};

// The enum value is the index, with no range check, so a new format needs its row at the same
// position.
const FormatRow& rowOf(ReportFormat format) {
    return kFormatRows[std::size_t(format)];
}

} // namespace

QString ReportFormatInfo::key(ReportFormat format) {
    return QString::fromLatin1(rowOf(format).key);
}

QString ReportFormatInfo::extension(ReportFormat format) {
    return QString::fromLatin1(rowOf(format).extension);
}

QString ReportFormatInfo::mimeType(ReportFormat format) {
    return QString::fromLatin1(rowOf(format).mimeType);
}

QString ReportFormatInfo::label(ReportFormat format) {
    switch (format) {
    case ReportFormat::pdf:
        return QStringLiteral("PDF");
    case ReportFormat::text:
        break;
    case ReportFormat::archive:
        return T()->reArhivaZip();
    }
    return QStringLiteral("Text");
}

QString ReportFormatInfo::description(ReportFormat format) {
    const auto t = T();
    switch (format) {
    case ReportFormat::pdf:
        return t->reDocumentPaginatGataDeTiparit();
    case ReportFormat::text:
        break;
    case ReportFormat::archive:
        return t->rePdfTextDateJsonIntr();
    }
    return t->reFisierTxtSimpluUsorDe();
}

// The comparison is exact, so "pdf" is found while "PDF", like an unknown or empty key, gives the
// text format.
ReportFormat ReportFormatInfo::fromKey(const QString& key) {
    for (ReportFormat format : kReportFormats)
        if (ReportFormatInfo::key(format) == key)
            return format;
    return ReportFormat::text;
}

} // namespace zivazivu
