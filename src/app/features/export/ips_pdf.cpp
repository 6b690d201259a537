#include "features/export/ips_pdf.h"

#include "core/clock.h"
#include "core/worker_result.h"
#include "features/export/ips_sections.h"
#include "features/reports/pdf_flow.h"
#include "features/reports/pdf_fonts.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QtConcurrent>

#include <memory>

namespace zivazivu {

namespace {

const QColor kMuted(0x61, 0x61, 0x61);
const QColor kRule(0xBD, 0xBD, 0xBD);
const QColor kSectionTitle(0x4b, 0x3f, 0xa8);

// The Inter face first; Noto draws the scripts Inter lacks. Inter's
// contextual forms (a raised colon between digits, case-fitted dashes) are
// glyphs a PDF reader cannot map back to text, so Latin text is not shaped.
QFont face(const QString& family, QFont::Weight weight, qreal points) {
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setFamilies({family, QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Sans Arabic")});
    font.setWeight(weight);
    font.setPointSizeF(points);
    return font;
}

// What the pages show, read on the calling thread: the fonts registered, the
// texts in the interface's language, the section tables.
struct IpsPdfParts {
    QString regular;
    QString semiBold;
    QString bold;
    std::shared_ptr<const AppLocalizations> t;
    QString localeTag;
    QString time;
    QString patient;
    std::vector<IpsSectionRows> sections;
};

IpsPdfParts partsOf(const boost::json::object& bundle, std::optional<QDateTime> printed,
                    FontSource fonts) {
    if (!fonts)
        fonts = bundledFont;
    const auto familyFor = [&fonts](const char* path) {
        const QString asset = QString::fromLatin1(path);
        return familyOf(fonts(asset), asset);
    };
    return {familyFor("assets/fonts/Inter-Regular.ttf"),
            familyFor("assets/fonts/Inter-SemiBold.ttf"),
            familyFor("assets/fonts/Inter-Bold.ttf"),
            T(),
            appLocaleTag(),
            LocaleFormat::current().skeleton(printed.value_or(Clock::instance().now()),
                                             QStringLiteral("yMMMMdHHmm")),
            ipsPatientLine(bundle),
            ipsSections(bundle)};
}

// Lays out and draws the pages; touches nothing but its parts.
QByteArray draw(const IpsPdfParts& parts) {
    const auto& t = parts.t;
    const PdfTextStyle cell{face(parts.regular, QFont::Normal, 9.5)};
    const PdfTextStyle header{face(parts.semiBold, QFont::DemiBold, 8.5), kMuted};
    const PdfTextStyle note{face(parts.regular, QFont::Normal, 9), kMuted};
    QFont sectionFont = face(parts.semiBold, QFont::DemiBold, 10);
    sectionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);

    PdfFlow flow(QMarginsF(44, 44, 44, 52));
    flow.text(t->ipSumarulPacientului(), {face(parts.bold, QFont::Bold, 20)});
    flow.gap(2);
    flow.text(parts.patient, {face(parts.semiBold, QFont::DemiBold, 11)});
    flow.text(t->ipGeneratGeneratedDinDosarulZivazivu(parts.time), note);
    flow.gap(8);
    flow.rule(0.6, kRule);
    for (const IpsSectionRows& section : parts.sections) {
        flow.gap(10);
        flow.text(upperCased(section.title, parts.localeTag), {sectionFont, kSectionTitle});
        flow.gap(4);
        if (section.rows.empty()) {
            flow.text(t->ipNuExistaInformatii(), note);
            continue;
        }
        std::vector<QStringList> rows;
        rows.reserve(section.rows.size());
        for (const auto& row : section.rows)
            rows.push_back({row[0], row[1], row[2], row[3]});
        flow.table(section.headers, std::move(rows), {3, 1.4, 1.4, 2}, header, cell);
    }
    flow.footer(
        [t](int page, int pages) {
            return t->ipZivazivuSumarulInternationalAlPacientului(QString::number(page),
                                                                  QString::number(pages));
        },
        {note.font, kMuted, Qt::AlignRight | Qt::AlignAbsolute}, 10);
    return flow.render(t->ipSumarulPacientuluiIps(), QStringLiteral("Zivazivu"));
}

} // namespace

QByteArray buildIpsPdf(const boost::json::object& bundle, std::optional<QDateTime> printed,
                       FontSource fonts) {
    return draw(partsOf(bundle, printed, std::move(fonts)));
}

// The future is made as a statement of its own: GCC 12 runs the destructor
// of a capturing lambda made inside a co_await twice.
QCoro::Task<QByteArray> renderIpsPdf(boost::json::object bundle, QDateTime printed) {
    QFuture<QByteArray> drawn =
        QtConcurrent::run([parts = partsOf(bundle, printed, {})] { return draw(parts); });
    co_return co_await workerResult(std::move(drawn));
}

} // namespace zivazivu
