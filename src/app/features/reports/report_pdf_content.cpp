/*
 * Turns a report record into the texts, colours and rows that the PDF pages draw. contentOf takes
 * the record's structured data, or parses its text when there is none, fills the opening, the
 * person and the closing terms, and passes each section through tileTitleOf, summaryLine and
 * rowOf. The section key steers those three: it picks the tile's label, the wording of the count
 * and the shape of the rows. Texts come from T() during the call, so a finished content keeps the
 * language it was built in. allText reads a finished content and so comes after contentOf.
 */
#include "features/reports/report_pdf_content.h"

#include "core/deployment_settings.h"
#include "features/reports/report_pdf_paint.h"
#include "features/reports/report_vocabulary.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <algorithm>
#include <initializer_list>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

using report_pdf::kLavender;
using report_pdf::kMuted;
using report_pdf::kNavy;
using report_pdf::kSlate;
// Shared by the prescription tag, the "activ" chip of a medication and the tag of a doctor, so a
// change here recolours the three together.
const QColor kGreenFill(0xE3, 0xF6, 0xEF);
const QColor kGreenInk(0x13, 0x8A, 0x6B);

// Matches the tag against the translated labels, so a tag is coloured by type only when its text
// is in the current language. Another text keeps its wording and gets the neutral lavender chip.
PdfChip typeTag(const QString& tag) {
    const auto t = T();
    if (tag == t->rsAnalize())
        return {tag, QColor(0xE3, 0xF7, 0xFA), QColor(0x0E, 0x74, 0x90)};
    if (tag == t->cdsReteta())
        return {tag, kGreenFill, kGreenInk};
    if (tag == t->cdsInvestigatie())
        return {tag, QColor(0xF0, 0xE9, 0xF8), QColor(0x5E, 0x2A, 0x83)};
    return {tag, kLavender, kSlate};
}

// The texts shown under a title, " · " between them.
QString underTitle(std::initializer_list<std::optional<QString>> parts) {
    // Absent and empty parts are dropped before joining, so no separator is left dangling: {"A",
    // nullopt, "B"} gives "A · B" and {"A", ""} gives just "A".
    QStringList under;
    for (const std::optional<QString>& part : parts)
        if (part && !part->isEmpty())
            under.append(*part);
    return under.join(u" · "_s);
}

// Picks the row's shape by comparing the section key with positions in ReportIncludeKeys::keys(),
// so reordering that list would give sections the wrong shapes. A key outside the list ends in the
// last branch, together with k[4].
PdfRow rowOf(const QString& key, const ReportItem& item) {
    const QStringList& k = ReportIncludeKeys::keys();
    PdfRow row;
    row.title = item.title;
    if (key == k[1]) {
        row.shape = PdfRow::Shape::symptom;
        // An empty string still counts as a present date, so a symptom without a date keeps its
        // date tile, with nothing written in it. The document and vitals branches do the same.
        row.date = item.date.value_or(QString());
        row.title = capitalized(item.title);
        row.note = item.note.value_or(QString());
        row.severity = item.severity;
    } else if (key == k[0]) {
        row.shape = PdfRow::Shape::document;
        row.date = item.date.value_or(QString());
        if (item.tag)
            row.chip = typeTag(*item.tag);
    } else if (key == k[2]) {
        // An item without metrics becomes a plain line and gets no date, since row.date then stays
        // nullopt.
        row.shape = item.metrics.empty() ? PdfRow::Shape::line : PdfRow::Shape::vitals;
        if (!item.metrics.empty())
            row.date = item.date.value_or(QString());
        row.metrics = item.metrics;
    } else if (key == k[3]) {
        row.shape = PdfRow::Shape::medication;
        // No date is copied for a medication, so its row has no date tile. The chip depends on
        // active being set at all: true gives "activ", false gives the ended label, and unset
        // gives no chip.
        row.note = item.subtitle.value_or(QString());
        if (item.active)
            row.chip = *item.active ? PdfChip{u"activ"_s, kGreenFill, kGreenInk}
                                    : PdfChip{T()->rpIncheiat(), kLavender, kMuted};
    } else if (key == k[5] || key == k[6]) {
        row.shape = PdfRow::Shape::titled;
        // The item's note is shown for k[6] only; for k[5] it is replaced by nullopt, which
        // underTitle skips.
        row.note = underTitle({item.subtitle, key == k[6] ? item.note : std::nullopt});
        if (item.tag)
            row.chip = key == k[5] ? PdfChip{*item.tag, kLavender, kSlate}
                                   : PdfChip{*item.tag, kGreenFill, kGreenInk};
    } else {
        // Copied as an optional, unlike the branches above: without a date there is no tile.
        row.date = item.date;
        // A section put in front of the record (the appointment's) keeps
        // its place and notes under the title.
        if (key != k[4]) {
            row.note = underTitle({item.subtitle, item.note});
            if (!row.note.isEmpty())
                row.shape = PdfRow::Shape::titled;
        }
    }
    return row;
}

// Two sections get a label of their own in the summary grid, while their cards keep section.title.
QString tileTitleOf(const ReportSection& section) {
    if (section.key == u"conversatii")
        return T()->acsConversatii();
    if (section.key == u"antecedente")
        return T()->rsAntecedente();
    return section.title;
}

} // namespace

// Parts are glued together without separators where convenient, because the result serves to find
// which characters occur and is not meant for reading.
QString ReportPdfContent::allText() const {
    QStringList parts{title, heroTitle.text(), heroLine, privacyText};
    for (const PdfChip& chip : heroChips)
        parts.append(chip.text);
    if (person)
        parts.append(person->name + person->meta);
    for (const PdfSection& section : sections) {
        parts.append(section.title + section.summary + section.emptyText);
        for (const PdfRow& row : section.rows) {
            parts.append(row.title + row.note + row.date.value_or(QString()));
            if (row.chip)
                parts.append(row.chip->text);
        }
    }
    return parts.join(u'\n');
}

QString ReportPdf::summaryLine(const ReportSection& section) {
    const auto t = T();
    const auto n = qint64(section.items.size());
    if (n == 0) {
        // An empty section has two possible reasons: its items could not be loaded, or the period
        // holds none. They are told apart by comparing emptyText with the seven failure messages,
        // so the match needs the exact wording in the current language, and a new failure message
        // has to be added to this list.
        const QStringList failures{t->rgNuSAuPututIncarca(),  t->rgNuSAuPututIncarca2(),
                                   t->rgNuSAuPututIncarca3(), t->rgNuSAuPututIncarca4(),
                                   t->rgNuSAuPututIncarca5(), t->rgNuSAuPututIncarca6(),
                                   t->rgNuSAuPututIncarca7()};
        return section.emptyText && failures.contains(*section.emptyText) ? t->rpNuSAuPututIncarca()
                                                                          : t->rpNimicInPerioada();
    }
    const QString& key = section.key;
    if (key == u"documente")
        return t->plDocuments(int(n));
    if (key == u"simptome") {
        // Items without a severity count as 0, and the maximum is mentioned from 1 up. Severities
        // 3, none and 7 give the count for 3 items followed by a maximum of 7; if no item has one,
        // the count stands alone.
        qint64 top = 0;
        for (const ReportItem& item : section.items)
            top = std::max(top, item.severity.value_or(0));
        const QString noted = t->plNoted(int(n));
        return top >= 1 ? noted + u" · "_s + t->rpdfMaxim(QString::number(top)) : noted;
    }
    if (key == u"parametri")
        return t->vsNMasuratori(int(n));
    if (key == u"medicamente") {
        // active is optional, so an item where it is unset matches neither comparison. Of five
        // items with two true, one false and two unset, the line reports 2 active and 1 ended;
        // with all five unset it falls back to the plain count of 5.
        const auto active = std::count_if(section.items.begin(), section.items.end(),
                                          [](const ReportItem& i) { return i.active == true; });
        const auto ended = std::count_if(section.items.begin(), section.items.end(),
                                         [](const ReportItem& i) { return i.active == false; });
        if (active == 0 && ended == 0)
            return t->plMedications(int(n));
        QStringList parts;
        if (active > 0)
            parts.append(t->plActive(int(active)));
        if (ended > 0)
            parts.append(t->plEnded(int(ended)));
        return parts.join(u" · "_s);
    }
    if (key == u"conversatii")
        return t->rpNConversatii(int(n));
    if (key == u"antecedente")
        return t->rpNBoliInFamilie(int(n));
    if (key == u"medici")
        return t->plDoctors(int(n));
    return t->plItems(int(n));
}

ReportPdfContent ReportPdf::contentOf(const ReportRecord& record) {
    const auto t = T();
    const LocaleFormat format = LocaleFormat::current();
    const QString when = format.skeleton(record.generatedAt.toLocalTime(), u"yMMMMdHHmm"_s);
    // Stored data wins; the text is parsed only for a record that carries none.
    const ReportData data = record.data ? *record.data : ReportData::fromText(record.content);
    const QColor white(Qt::white);

    ReportPdfContent content;
    content.title = record.name();
    content.confidential = t->rpConfidentialDateMedicale();
    content.heroTitle = ReportTitle::current();
    content.heroLine = t->rpRezumatulDatelorDeSanatateNotate(record.periodLabel);
    content.heroChips.push_back({t->rgPerioadaP1(record.periodLabel), kNavy, white});
    content.heroChips.push_back({t->generatedWhen(when), white, kSlate, true});
    if (!record.includedLabels.isEmpty())
        content.heroChips.push_back({record.includedLabels.join(u" · "_s), white, kSlate, true});
    if (data.person) {
        const ReportPerson& person = *data.person;
        QStringList meta;
        if (person.age)
            meta.append(t->plYears(int(*person.age)));
        meta.append(person.isPrimary ? t->rpTitularulContului() : t->rpMembruAlFamiliei());
        // Filled by position in the order of PdfPerson's fields. The blood type starts as nullopt
        // and is set below when known; the label and the "unspecified" text go along in both
        // cases, so the drawing code needs no translation.
        PdfPerson shown{person.name,
                        person.initials(),
                        t->rpdfRaportPentru(meta.join(u" · "_s)),
                        {},
                        std::nullopt,
                        t->hdBloodType(),
                        t->nsNespecificata()};
        // Keeps the low 32 bits as 0xAARRGGBB. QColor built from a QRgb ignores the alpha byte, so
        // 0x803B5BDB becomes the opaque colour 3B 5B DB.
        for (qint64 argb : person.colors)
            shown.colors.emplace_back(QRgb(quint32(argb)));
        // An empty blood type is treated like a missing one.
        if (person.bloodType && !person.bloodType->isEmpty())
            shown.bloodType = person.bloodType;
        content.person = std::move(shown);
    }
    // The language's own capitals: Greek drops its accents, Turkish dots its İ.
    content.inShort = upperCased(t->rpPeScurt());
    content.inDetail = upperCased(t->rpInDetaliu());
    for (const ReportSection& section : data.sections) {
        // Several neighbouring fields are QStrings, so a swapped pair would still compile; keep
        // the order of PdfSection. The item count is stored beside the rows, which are filled
        // next, one per item and in the same order.
        PdfSection shown{section.key,
                         section.title,
                         tileTitleOf(section),
                         summaryLine(section),
                         section.emptyText.value_or(t->rpNimicInPerioada2()),
                         int(section.items.size()),
                         {}};
        for (const ReportItem& item : section.items)
            shown.rows.push_back(rowOf(section.key, item));
        content.sections.push_back(std::move(shown));
    }
    content.privacyTitle = t->rpDateleTaleSubControlulTau();
    content.privacyText =
        t->rpRaportGeneratDeZivazivuLa() + t->rpPersonaleTrimiteLDoarPersoanelor();
    content.terms = {
        {t->rpRolInformativ(),
         t->rpContinutulProvineDinDateleIntroduse() + t->rpUnDocumentMedicalOficialNu()},
        {t->rpDatePrivindSanatateaArt9(),
         t->rpDupaExportPastrareaSiTransmiterea() + t->rpPoateControlaCorectaSauSterge()},
        {t->rpDrepturileTale(), t->rpPotiCereOricandAccesulCorectarea() +
                                    t->rpRaportValabilLaDataGenerarii(record.id, when)},
    };
    content.productLine = u"Zivazivu · "_s + DeploymentSettings::instance().webSiteName;
    // The placeholders are passed as their own values, so the translated text comes back with %1
    // and %2 still in it, to be filled in per page.
    content.pageOf = t->rpdfPaginaDin(u"%1"_s, u"%2"_s);
    return content;
}

} // namespace zivazivu
