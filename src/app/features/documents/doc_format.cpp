/*
 * Builds the short texts for a document's files: a readable size, a scan's file name, a suggested
 * title and an upload name. The functions don't depend on each other.
 */
#include "features/documents/doc_format.h"

#include "l10n/locale_format.h"

#include <QRegularExpression>

#include <cmath>

namespace zivazivu {

using namespace Qt::StringLiterals;

QString formatFileSize(std::optional<qint64> bytes) {
    if (!bytes || *bytes <= 0)
        return {};
    const qint64 n = *bytes;
    if (n < 1024)
        return QString::number(n) + u" B"_s;
    // Rounded to whole units: 1536 bytes are 1.5 and read "2 KB".
    if (n < 1024 * 1024)
        return QString::number(qint64(std::round(double(n) / 1024.0))) + u" KB"_s;
    const double m = double(n) / (1024.0 * 1024.0);
    const QString number =
        m < 10 ? LocaleFormat::current().number(m, 1, 1) : QString::number(qint64(std::round(m)));
    return number + u" MB"_s;
}

QString scanPdfFilename(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    return u"scanare-"_s + QString::number(d.year()) + two(d.month()) + two(d.day()) + u'-' +
           two(t.hour()) + two(t.minute()) + u".pdf"_s;
}

QString suggestedTitle(const QString& fileName) {
    static const QRegularExpression kExtension(u"\\.[A-Za-z0-9]+$"_s);
    static const QRegularExpression kJoiners(u"[_-]+"_s);
    // The extension goes first, while its dot is still at the end. "lab_results--2024.pdf" becomes
    // "lab results 2024", and "report.tar.gz" loses only ".gz".
    QString title = fileName;
    title.remove(kExtension);
    title.replace(kJoiners, u" "_s);
    return title.trimmed();
}

QString safeUploadName(const QString& fileName) {
    QString safe;
    for (const QChar c : fileName)
        safe += (c == u'/' || c == u'\\' || c == u'"' || c.category() == QChar::Other_Control)
                    ? u'_'
                    : c;
    // Checked after replacing and trimming, since a name of blanks only becomes empty here. "."
    // and ".." denote directories, so they can't serve as file names.
    safe = safe.trimmed();
    if (safe.isEmpty() || safe == u"." || safe == u"..")
        return u"document"_s;
    return safe;
}

} // namespace zivazivu
