// The words the reports share: the periods a report covers, the sections it
// may hold and the file formats it is saved in.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zivazivu {

enum class ReportPeriod { today, days30, days90, allTime, custom };

inline constexpr std::array<ReportPeriod, 5> kReportPeriods{
    ReportPeriod::today, ReportPeriod::days30, ReportPeriod::days90, ReportPeriod::allTime,
    ReportPeriod::custom};

namespace ReportPeriodLabel {
QString label(ReportPeriod period);
} // namespace ReportPeriodLabel

// The report's title in its two colours: the plain words and the accent
// word in the order the language writes them, each without its spaces, and
// whether a word space comes before it.
struct ReportTitle {
    struct Piece {
        QString text;
        bool accent = false;
        bool spaceBefore = false;
    };
    std::vector<Piece> pieces;

    static ReportTitle current();
    QString text() const;
};

namespace ReportIncludeKeys {
// "documente", "simptome", "parametri", "medicamente", "conversatii",
// "antecedente", "medici": the canonical order.
const QStringList& keys();
// Key to label in the current language, built afresh at each call.
QMap<QString, QString> labels();
// The key's label, or the key itself when it has none.
QString labelOf(const QString& key);
} // namespace ReportIncludeKeys

enum class ReportFormat { pdf, text, archive };

inline constexpr std::array<ReportFormat, 3> kReportFormats{ReportFormat::pdf, ReportFormat::text,
                                                            ReportFormat::archive};

namespace ReportFormatInfo {
QString key(ReportFormat format);
QString label(ReportFormat format);
QString description(ReportFormat format);
QString extension(ReportFormat format);
QString mimeType(ReportFormat format);
// Any other key reads as text.
ReportFormat fromKey(const QString& key);
} // namespace ReportFormatInfo

} // namespace zivazivu
