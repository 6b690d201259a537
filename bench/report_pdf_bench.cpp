// A year's report PDF (1,000 symptoms, 365 vital readings, the usual other
// sections) drawn by the report PDF against the same lines drawn plainly
// with QPdfWriter, one line after another in one face, interleaved in one
// run; prints both medians, the page counts and their ratio.
#include "features/reports/report_pdf.h"
#include "l10n/current_locale.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace zivazivu;
using namespace Qt::StringLiterals;

const QStringList kSymptoms{u"durere de cap"_s,   u"oboseală"_s, u"tuse"_s,    u"amețeală"_s,
                            u"durere de spate"_s, u"greață"_s,   u"insomnie"_s};
const QStringList kNotes{u"după-amiaza, după cafea"_s, u"a trecut după o oră de odihnă"_s,
                         u"mai rău dimineața; am luat un paracetamol și am băut apă"_s};

// The date goes into the record as finished Romanian text, so both drawings take it as it stands
// and neither spends timed work on formatting it.
ReportItem item(QString title, QDate day) {
    ReportItem made;
    made.title = std::move(title);
    made.date = QLocale(u"ro"_s).toString(day, u"d MMM yyyy"_s);
    return made;
}

// Everything here follows from the loop counters and fixed dates, so two calls build the same
// record and medians from separate runs of the program describe the same input.
ReportRecord yearRecord() {
    const QDate first(2026, 1, 1);
    ReportSection symptoms{u"simptome"_s, u"Simptome"_s, {}, std::nullopt};
    for (int i = 0; i < 1000; ++i) {
        // The multiplication comes before the integer division, which spreads the 1,000 entries
        // over the year: entries 0 to 2 fall on 1 January, entry 3 gives 1095 / 1000 = 1, the next
        // day, and entry 999 gives 364, which is 31 December.
        ReportItem s = item(kSymptoms[i % kSymptoms.size()], first.addDays(i * 365 / 1000));
        // Severity runs from 1 to 10 and starts over: entry 9 gets 10, entry 10 gets 1 again.
        s.severity = 1 + i % 10;
        if (i % 3 == 0)
            s.note = kNotes[i % kNotes.size()];
        symptoms.items.push_back(std::move(s));
    }
    ReportSection vitals{u"parametri"_s, u"Parametri vitali"_s, {}, std::nullopt};
    for (int i = 0; i < 365; ++i) {
        ReportItem v = item(u"Măsurătoare"_s, first.addDays(i));
        // The remainders keep the readings in narrow ranges: pressure from 115/72 up to at most
        // 134/83, pulse 60 to 84, weight 70.0 to 72.9. Dividing by 10.0 rather than 10 keeps the
        // decimal of the weight.
        v.metrics = {{u"Tensiune"_s, u"%1/%2 mmHg"_s.arg(115 + i % 20).arg(72 + i % 12)},
                     {u"Puls"_s, u"%1 bpm"_s.arg(60 + i % 25)},
                     {u"Greutate"_s, u"%1 kg"_s.arg(70.0 + (i % 30) / 10.0, 0, 'f', 1)}};
        vitals.items.push_back(std::move(v));
    }
    ReportSection medications{u"medicamente"_s, u"Medicamente"_s, {}, std::nullopt};
    for (int i = 0; i < 12; ++i) {
        ReportItem m = item(u"Medicament %1"_s.arg(i + 1), first.addMonths(i));
        m.subtitle = u"1 comprimat, de 2 ori pe zi"_s;
        m.active = i % 2 == 0;
        medications.items.push_back(std::move(m));
    }
    ReportSection documents{u"documente"_s, u"Documente"_s, {}, std::nullopt};
    for (int i = 0; i < 24; ++i) {
        // The last of the 24 documents lands 345 days after the first, on 12 December, so the
        // dates stay within the year.
        ReportItem d = item(u"Analize de sânge %1"_s.arg(i + 1), first.addDays(i * 15));
        d.tag = u"Analize"_s;
        documents.items.push_back(std::move(d));
    }

    ReportRecord record;
    record.id = u"1797197400000"_s;
    record.generatedAt = QDateTime(QDate(2026, 12, 31), QTime(21, 30));
    record.periodLabel = u"1 an"_s;
    record.includedLabels = {u"Documente"_s, u"Simptome"_s, u"Parametri vitali"_s,
                             u"Medicamente"_s};
    ReportData data;
    data.person = ReportPerson{u"Ana Popescu"_s, 38, u"A+"_s, true, {0xFF3B5BDB, 0xFF3CCFA8}};
    data.sections = {documents, symptoms, vitals, medications};
    record.data = std::move(data);
    return record;
}

// The record's items as the plain lines of a bare PDF.
QStringList linesOf(const ReportRecord& record) {
    // The record must have its data set, since it is read without a check. Each section gives its
    // title and one line per item, so the record above makes 4 + 1000 + 365 + 12 + 24 = 1405
    // lines.
    QStringList lines;
    for (const ReportSection& section : record.data->sections) {
        lines.append(section.title.toUpper());
        for (const ReportItem& i : section.items) {
            // A vital reading becomes one long line, such as its date, then "Măsurătoare ·
            // Tensiune 115/72 mmHg · Puls 60 bpm · Greutate 70.0 kg".
            QString line = i.date.value_or(QString()) + u": "_s + i.title;
            for (const ReportMetric& metric : i.metrics)
                line += u" · "_s + metric.label + u' ' + metric.value;
            if (i.note)
                line += u" — "_s + *i.note;
            lines.append(line);
        }
    }
    return lines;
}

struct Drawn {
    QByteArray pdf;
    int pages = 0;
};

// Draws each entry as a single unwrapped line and counts the pages as it starts them, so its PDF
// need not be searched for them afterwards.
Drawn plain(const QStringList& lines) {
    Drawn drawn;
    QBuffer buffer(&drawn.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one unit is one point, which makes the 32s below point distances. It is
    // set before the font is measured, because the metrics depend on the writer's resolution.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont font(u"Inter"_s);
    font.setPointSizeF(9);
    painter.setFont(font);
    const qreal step = QFontMetricsF(font, &writer).lineSpacing();
    const qreal bottom = writer.height() - 32;
    qreal y = 32;
    // Beginning to paint already opened the first page, and newPage() is called only for those
    // after it.
    drawn.pages = 1;
    for (const QString& line : lines) {
        // Tested before drawing, so a line whose baseline would fall below the bottom limit moves
        // to the next page whole.
        if (y + step > bottom) {
            writer.newPage();
            ++drawn.pages;
            y = 32;
        }
        painter.drawText(QPointF(32, y + step), line);
        y += step;
    }
    // Ending the painter completes the document in the buffer, so the bytes must not be used
    // before this.
    painter.end();
    return drawn;
}

// Page objects, not the page tree ("/Pages").
int pagesIn(const QByteArray& pdf) {
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    // Latin-1 turns every byte into exactly one character, so the compressed streams in the PDF
    // cannot upset the conversion.
    return int(QString::fromLatin1(pdf).count(page));
}

// Sorts its own copy and needs at least one value. With an even count it takes the upper of the
// two middle values: index 2 of 4.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QGuiApplication is constructed, so this has to come first. A
    // platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CurrentLocale::set(u"ro"_s, u"RO"_s);
    // Text that is not a number reads as 0 and is raised to 1, as negative counts are, so the
    // medians have a value to work on.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    const ReportRecord record = yearRecord();
    // Built once, ahead of the timing, so the plain drawing is charged for drawing only.
    const QStringList lines = linesOf(record);
    // The faces and illustrations load once, outside the timing.
    const int reportPages = pagesIn(ReportPdf::buildNow(record));
    const int plainPages = plain(lines).pages;

    std::vector<double> reportTimes, plainTimes;
    QElapsedTimer timer;
    // Interleaved, so that both meet the same machine load.
    for (int i = 0; i < runs; ++i) {
        timer.start();
        const QByteArray pdf = ReportPdf::buildNow(record);
        reportTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        const Drawn bare = plain(lines);
        plainTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Both times are already taken here, so the check costs neither side. An empty PDF ends
        // the program before any figure is printed.
        if (pdf.isEmpty() || bare.pdf.isEmpty())
            return 1;
    }
    const double report = median(reportTimes);
    const double bare = median(plainTimes);
    std::printf("lines %lld, runs %d\n", static_cast<long long>(lines.size()), runs);
    std::printf("report PDF: median %.1f ms, %d pages\n", report, reportPages);
    std::printf("plain PDF:  median %.1f ms, %d pages\n", bare, plainPages);
    // Above 1 the report PDF is the slower: 30 ms against 20 ms prints 1.50.
    std::printf("ratio (report / plain): %.2f\n", report / bare);
    return 0;
}
