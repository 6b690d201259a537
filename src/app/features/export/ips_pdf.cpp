#include "features/export/ips_pdf.h"

#include "core/clock.h"
#include "features/export/ips_sections.h"
#include "features/reports/pdf_flow.h"
#include "features/reports/pdf_fonts.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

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

} // namespace

QByteArray buildIpsPdf(const boost::json::object& bundle, std::optional<QDateTime> printed,
                       FontSource fonts) {
    if (!fonts)
        fonts = bundledFont;
    const auto familyFor = [&fonts](const char* path) {
        const QString asset = QString::fromLatin1(path);
        return familyOf(fonts(asset), asset);
    };
    const QString regular = familyFor("assets/fonts/Inter-Regular.ttf");
    const QString semiBold = familyFor("assets/fonts/Inter-SemiBold.ttf");
    const QString bold = familyFor("assets/fonts/Inter-Bold.ttf");

    const auto t = T();
    const PdfTextStyle cell{face(regular, QFont::Normal, 9.5)};
    const PdfTextStyle header{face(semiBold, QFont::DemiBold, 8.5), kMuted};
    const PdfTextStyle note{face(regular, QFont::Normal, 9), kMuted};
    QFont sectionFont = face(semiBold, QFont::DemiBold, 10);
    sectionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);

    const QString time = LocaleFormat::current().date(printed.value_or(Clock::instance().now()),
                                                      QStringLiteral("d MMMM yyyy, HH:mm"));
    const std::vector<IpsSectionRows> sections = ipsSections(bundle);

    PdfFlow flow(QMarginsF(44, 44, 44, 52));
    flow.text(t->ipSumarulPacientului(), {face(bold, QFont::Bold, 20)});
    flow.gap(2);
    flow.text(ipsPatientLine(bundle), {face(semiBold, QFont::DemiBold, 11)});
    flow.text(t->ipGeneratGeneratedDinDosarulZivazivu(time), note);
    flow.gap(8);
    flow.rule(0.6, kRule);
    for (const IpsSectionRows& section : sections) {
        flow.gap(10);
        flow.text(section.title.toUpper(), {sectionFont, kSectionTitle});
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
        [](int page, int pages) {
            return T()->ipZivazivuSumarulInternationalAlPacientului(QString::number(page),
                                                                    QString::number(pages));
        },
        {note.font, kMuted, Qt::AlignRight | Qt::AlignAbsolute}, 10);
    return flow.render(t->ipSumarulPacientuluiIps(), QStringLiteral("Zivazivu"));
}

} // namespace zivazivu
