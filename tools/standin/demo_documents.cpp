#include "standin/demo_documents.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <functional>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

constexpr auto kHolder = "demo@zivazivu.test";

struct DemoFile {
    QByteArray bytes;
    QString name;
    QByteArray mime;
};

const QStringList kLabPages[] = {
    {QStringLiteral("Laborator Analize Carpați"), QStringLiteral("Buletin de analize nr. 48213"),
     QStringLiteral("Pacient: Ana Popescu   Data recoltării: 18.09.2026"), QString(),
     QStringLiteral("Profil tiroidian"), QStringLiteral("TSH 2,32 mUI/L (0,4 - 4)"),
     QStringLiteral("FT4 1,13 ng/dL (0,9 - 1,7)")},
    {QStringLiteral("Hemoleucogramă completă"), QStringLiteral("Hemoglobină 13,4 g/dL (12 - 15,5)"),
     QStringLiteral("Leucocite 6,2 10^3/uL (4 - 10)"),
     QStringLiteral("Trombocite 254 10^3/uL (150 - 400)")},
    {QStringLiteral("Observații"),
     QStringLiteral("Valorile tiroidiene sunt în limite normale după creșterea dozei."), QString(),
     QStringLiteral("Medic de laborator: Dr. Mara Ionescu")},
};

QByteArray labPdf() {
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setTitle(QStringLiteral("Buletin de analize septembrie"));
    writer.setCreator(QStringLiteral("Laborator Analize Carpați"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(40, 40, 40, 40), QPageLayout::Point));
    QPainter painter(&writer);
    const qreal unit = writer.resolution() / 72.0;
    bool first = true;
    for (const QStringList& lines : kLabPages) {
        if (!first)
            writer.newPage();
        first = false;
        painter.fillRect(QRectF(0, 0, 515 * unit, 34 * unit), QColor(0x7C, 0x3A, 0xED));
        qreal y = 70 * unit;
        for (const QString& line : lines) {
            painter.setFont(QFont(QStringLiteral("Inter"), 12));
            painter.drawText(QPointF(0, y), line);
            y += 24 * unit;
        }
    }
    painter.end();
    return pdf;
}

// A page photographed or scanned: paper on a dark table, lines of text.
QByteArray paperImage(const QStringList& lines, qreal tilt, const char* format) {
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(QColor(0x3A, 0x3F, 0x47));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(620, 877);
    painter.rotate(tilt);
    painter.translate(-560, -800);
    painter.fillRect(QRectF(0, 0, 1120, 1600), QColor(0xFA, 0xF8, 0xF2));
    painter.setPen(QColor(0x22, 0x22, 0x22));
    painter.setFont(QFont(QStringLiteral("Inter"), 30));
    qreal y = 120;
    for (const QString& line : lines) {
        painter.drawText(QPointF(90, y), line);
        y += 64;
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 82);
    return bytes;
}

quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(QByteArray& out, quint16 v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void put32(QByteArray& out, quint32 v) {
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// A ZIP archive of stored (uncompressed) entries.
QByteArray storedZip(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    QByteArray zip;
    QByteArray directory;
    for (const auto& [name, data] : entries) {
        const quint32 offset = quint32(zip.size());
        const quint32 crc = crc32(data);
        const auto header = [&](QByteArray& out, bool central) {
            put32(out, central ? 0x02014b50 : 0x04034b50);
            if (central)
                put16(out, 20);
            put16(out, 20);
            put16(out, 0);
            put16(out, 0);
            put16(out, 0);
            put16(out, 0x21);
            put32(out, crc);
            put32(out, quint32(data.size()));
            put32(out, quint32(data.size()));
            put16(out, quint16(name.size()));
            put16(out, 0);
            if (central) {
                put16(out, 0);
                put16(out, 0);
                put16(out, 0);
                put32(out, 0);
                put32(out, offset);
            }
            out += name;
        };
        header(zip, false);
        zip += data;
        header(directory, true);
    }
    const quint32 start = quint32(zip.size());
    zip += directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, quint16(entries.size()));
    put16(zip, quint16(entries.size()));
    put32(zip, quint32(directory.size()));
    put32(zip, start);
    put16(zip, 0);
    return zip;
}

QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

std::vector<std::function<DemoFile()>> filesFor(qint64 documentId) {
    switch (documentId) {
    case 1011:
        return {[] {
            return DemoFile{labPdf(), QStringLiteral("buletin-analize-septembrie.pdf"),
                            "application/pdf"};
        }};
    case 1013:
        return {[] {
            return DemoFile{
                paperImage({QStringLiteral("Scrisoare medicală"),
                            QStringLiteral("Dr. Irina Dobre, Endocrinologie"), QString(),
                            QStringLiteral("Diagnostic: hipotiroidism compensat"),
                            QStringLiteral("Tratament: levotiroxină 75 mcg zilnic"),
                            QStringLiteral("Control peste 3 luni, cu TSH și FT4.")},
                           0, "JPEG"),
                QStringLiteral("scrisoare-endocrinologie.jpg"), "image/jpeg"};
        }};
    case 1012: {
        std::vector<std::function<DemoFile()>> pages;
        for (int page = 1; page <= 3; ++page)
            pages.push_back([page] {
                const char* format = page == 2 ? "PNG" : "JPEG";
                return DemoFile{
                    paperImage({QStringLiteral("Spitalul Clinic Sf. Ilarie, Neurologie"),
                                QStringLiteral("Scrisoare medicală de externare"),
                                QStringLiteral("Pagina %1 din 3").arg(page), QString(),
                                QStringLiteral("Diagnostic: status migrenos"),
                                QStringLiteral("Tratament: sumatriptan la nevoie")},
                               page == 1 ? -2.5 : 1.5, format),
                    QStringLiteral("externare-%1.%2").arg(page).arg(page == 2 ? u"png" : u"jpg"),
                    page == 2 ? "image/png" : "image/jpeg"};
            });
        return pages;
    }
    case 1010:
        return {[] {
            return DemoFile{QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog"),
                            QStringLiteral("buletin-analize-iunie.pdf"), "application/pdf"};
        }};
    case 1111:
        return {[] {
            return DemoFile{
                wordDocument({QStringLiteral("Adeverință medicală"),
                              QStringLiteral("Elevul Matei Popescu este clinic sănătos și poate "
                                             "frecventa cursurile.")}),
                QStringLiteral("adeverinta-scoala.docx"),
                "application/vnd.openxmlformats-officedocument.wordprocessingml.document"};
        }};
    default:
        return {};
    }
}

} // namespace

QByteArray wordDocument(const QStringList& paragraphs) {
    QByteArray body;
    for (const QString& paragraph : paragraphs)
        body += "<w:p><w:r><w:t>" + escaped(paragraph) + "</w:t></w:r></w:p>";
    const QByteArray types =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        R"(</Types>)";
    const QByteArray rels =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        R"(</Relationships>)";
    const QByteArray document =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
        body + "</w:body></w:document>";
    return storedZip(
        {{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"word/document.xml", document}});
}

void addDemoDocuments(JsonStore& store, MediaLibrary& media) {
    value& record = store["record"];
    if (!record.is_object())
        return;
    for (auto& entry : record.as_object()) {
        value& lists = entry.value();
        value* documents = lists.is_object() ? lists.as_object().if_contains("documents") : nullptr;
        if (!documents || !documents->is_array())
            continue;
        for (value& item : documents->as_array()) {
            object& document = item.as_object();
            const value* id = document.if_contains("id");
            const value* attachments = document.if_contains("attachments");
            if (!id || !id->is_int64())
                continue;
            bool kept = attachments && attachments->is_array() && !attachments->as_array().empty();
            if (kept)
                for (const value& mediaId : attachments->as_array())
                    kept = kept && mediaId.is_int64() && media.find(mediaId.as_int64());
            if (kept)
                continue;
            const std::vector<std::function<DemoFile()>> made = filesFor(id->as_int64());
            if (made.empty())
                continue;
            array ids;
            for (const std::function<DemoFile()>& make : made) {
                DemoFile file = make();
                ids.push_back(media
                                  .keep(std::move(file.bytes), file.name, file.mime,
                                        QString::fromLatin1(kHolder), QStringLiteral("document"))
                                  .at("id"));
            }
            document["attachments"] = std::move(ids);
        }
    }
}

} // namespace zivazivu::standin
