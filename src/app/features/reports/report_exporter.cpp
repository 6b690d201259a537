/*
 * Builds a report's bytes in the wanted format and passes them on for saving under a name made
 * from the period and the generation time. For an archive the PDF is drawn first, then packed in
 * memory with the text and a JSON description through libzip. Building an archive ends in complete
 * bytes or in an exception.
 */
#include "features/reports/report_exporter.h"

#include "core/clock.h"
#include "features/reports/report_pdf.h"
#include "l10n/locale_format.h"
#include "models/json_indent.h"
#include "models/json_typed_fields.h"

#include <boost/json.hpp>

#include <QRegularExpression>

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("the archive could not be built: ") + what);
}

struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

} // namespace

QString ReportExporter::slugOf(const QString& label) {
    // Lowercasing comes first because only small letters are folded below.
    QString slug = label.toLower();
    slug.replace(u'ă', u'a').replace(u'â', u'a').replace(u'î', u'i');
    // The comma and cedilla forms of s and t are separate characters, so both are folded; one left
    // out would become a dash.
    slug.replace(u'ș', u's').replace(u'ş', u's').replace(u'ț', u't').replace(u'ţ', u't');
    static const QRegularExpression others(u"[^a-z0-9]+"_s);
    // Dashes at the ends stay: "(Azi)" gives "-azi-".
    slug.replace(others, u"-"_s);
    return slug;
}

QString ReportExporter::fileNameFor(const ReportRecord& record, ReportFormat format) {
    const QString stamp =
        LocaleFormat::current().date(record.generatedAt.toLocalTime(), u"yyyyMMdd_HHmm"_s);
    return u"zivazivu_raport_"_s + slugOf(record.periodLabel) + u"_"_s + stamp + u"."_s +
           ReportFormatInfo::extension(format);
}

QByteArray ReportExporter::describe(const ReportRecord& record) {
    boost::json::array included;
    for (const QString& label : record.includedLabels)
        included.push_back(json::toJson(label));
    // The time is written in local time, with milliseconds but no UTC offset.
    const boost::json::object description{
        {"generated_at",
         json::toJson(record.generatedAt.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s))},
        {"period", json::toJson(record.periodLabel)},
        {"included", std::move(included)},
        {"source", "Zivazivu"},
        {"content", json::toJson(record.content)},
    };
    return indentJson(QByteArray::fromStdString(boost::json::serialize(description)));
}

QByteArray ReportExporter::buildArchive(const ReportRecord& record, const QByteArray& pdf,
                                        const QDateTime& exportedAt) {
    // Cutting four characters takes off a dot and a three-letter extension, so the three entries
    // share one base name.
    const QString base = fileNameFor(record, ReportFormat::text).chopped(4);
    const QByteArray text = record.content.toUtf8();
    const QByteArray json = describe(record);
    const std::pair<QString, const QByteArray*> entries[] = {
        {base + u".txt"_s, &text}, {base + u".pdf"_s, &pdf}, {base + u".json"_s, &json}};

    zip_error_t error;
    zip_error_init(&error);
    // The sink keeps its own reference throughout, so each early exit by exception still releases
    // the buffer.
    std::unique_ptr<zip_source_t, ZipSourceFree> sink(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!sink)
        fail("no buffer");
    zip_t* archive = zip_open_from_source(sink.get(), ZIP_TRUNCATE, &error);
    if (!archive)
        fail("cannot open");
    zip_source_keep(sink.get()); // zip_close would free it
    for (const auto& [name, bytes] : entries) {
        // With a last argument of 0 libzip neither copies nor frees the data. It reads the bytes
        // at zip_close, so text, json and pdf must live until then.
        zip_source_t* source =
            zip_source_buffer(archive, bytes->constData(), zip_uint64_t(bytes->size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                   : -1;
        // An added source belongs to the archive; one that was refused is still ours and has to be
        // freed here.
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            fail("cannot add an entry");
        }
        const auto entry = zip_uint64_t(index);
        // The Unix mode sits in the upper 16 bits of the attributes: octal 0100644, a regular file
        // with mode 0644, is 0x81A4 and becomes 0x81A40000.
        if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 0) < 0 ||
            zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(0100644) << 16) < 0 ||
            zip_file_set_mtime(archive, entry, time_t(exportedAt.toSecsSinceEpoch()), 0) < 0) {
            zip_discard(archive);
            fail("cannot describe an entry");
        }
    }
    // Compression and writing happen here; after a failure the archive is still open, hence the
    // discard.
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        fail("cannot write");
    }
    if (zip_source_open(sink.get()) < 0)
        fail("cannot read back");
    // The size is found by seeking to the end, then the position goes back to the start for
    // reading.
    zip_source_seek(sink.get(), 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(sink.get());
    zip_source_seek(sink.get(), 0, SEEK_SET);
    // A failed tell gives -1, clamped here so the buffer size is never negative and reported after
    // the source is closed.
    QByteArray bytes(qsizetype(std::max<zip_int64_t>(size, 0)), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(sink.get(), bytes.data(), zip_uint64_t(bytes.size()));
    zip_source_close(sink.get());
    if (size < 0 || read != size)
        fail("cannot read back");
    return bytes;
}

QCoro::Task<QByteArray> ReportExporter::buildBytes(ReportRecord record, ReportFormat format) {
    switch (format) {
    case ReportFormat::pdf:
        co_return co_await ReportPdf::build(record);
    case ReportFormat::text:
        co_return record.content.toUtf8();
    case ReportFormat::archive:
        break;
    }
    const QByteArray pdf = co_await ReportPdf::build(record);
    // Entries carry the time of export, while their names carry the time the report was generated.
    co_return buildArchive(record, pdf, Clock::instance().now());
}

QCoro::Task<ReportExportResult> ReportExporter::export_(ReportRecord record, ReportFormat format) {
    const QByteArray bytes = co_await buildBytes(record, format);
    const QString name = fileNameFor(record, format);
    // Named before it is wrapped: g++ 12 frees a braced temporary holding a
    // co_await twice.
    FileSaveResult saved = co_await saveBytes(name, bytes, ReportFormatInfo::mimeType(format));
    co_return ReportExportResult{std::move(saved)};
}

} // namespace zivazivu
