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
    return t->rgPersonalizat();
}

const QStringList& ReportIncludeKeys::keys() {
    static const QStringList keys{QStringLiteral("documente"),   QStringLiteral("simptome"),
                                  QStringLiteral("parametri"),   QStringLiteral("medicamente"),
                                  QStringLiteral("conversatii"), QStringLiteral("antecedente"),
                                  QStringLiteral("medici")};
    return keys;
}

QMap<QString, QString> ReportIncludeKeys::labels() {
    const auto t = T();
    const QStringList& k = keys();
    return {{k[0], t->commonDocuments()}, {k[1], t->imRingSymptoms()}, {k[2], t->rgParametri()},
            {k[3], t->fpMedications()},   {k[4], t->acsConversatii()}, {k[5], t->rsAntecedente()},
            {k[6], t->rsMedici()}};
}

QString ReportIncludeKeys::labelOf(const QString& key) {
    return labels().value(key, key);
}

QString ReportFormatInfo::key(ReportFormat format) {
    switch (format) {
    case ReportFormat::pdf:
        return QStringLiteral("pdf");
    case ReportFormat::text:
        break;
    case ReportFormat::archive:
        return QStringLiteral("archive");
    }
    return QStringLiteral("text");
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

QString ReportFormatInfo::extension(ReportFormat format) {
    switch (format) {
    case ReportFormat::pdf:
        return QStringLiteral("pdf");
    case ReportFormat::text:
        break;
    case ReportFormat::archive:
        return QStringLiteral("zip");
    }
    return QStringLiteral("txt");
}

QString ReportFormatInfo::mimeType(ReportFormat format) {
    switch (format) {
    case ReportFormat::pdf:
        return QStringLiteral("application/pdf");
    case ReportFormat::text:
        break;
    case ReportFormat::archive:
        return QStringLiteral("application/zip");
    }
    return QStringLiteral("text/plain;charset=utf-8");
}

ReportFormat ReportFormatInfo::fromKey(const QString& key) {
    for (ReportFormat format : kReportFormats)
        if (ReportFormatInfo::key(format) == key)
            return format;
    return ReportFormat::text;
}

} // namespace zivazivu
