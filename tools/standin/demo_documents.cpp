/*
 * Gives the demo's documents real files to open, generated in code. addDemoDocuments walks through
 * the stored records, and where a document's attachments are not in the media library it takes
 * generators from filesFor, or from papersFor when there are none for that id. It runs them, keeps
 * the results in the library and writes the new ids back into the document. The generators draw
 * page images with QPainter or assemble PDF and Word files byte by byte, and they run only once a
 * document is known to need its files.
 */
#include "standin/demo_documents.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>
#include <functional>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

constexpr auto kHolder = "demo@zivazivu.test";

// A finished file as the media library takes it. The name's ending and the mime type are set by
// hand next to the bytes, so a change of format has to be made in each.
struct DemoFile {
    QByteArray bytes;
    QString name;
    QByteArray mime;
};

// Plain ASCII: the pages use the PDF's standard Helvetica, whose encoding
// has no Romanian letters.
const std::vector<std::vector<QByteArray>> kLabPages = {
    {"Laborator Analize Carpati", "Buletin de analize nr. 48213",
     "Pacient: Ana Popescu    Data recoltarii: 18.09.2026", "", "Profil tiroidian",
     "TSH 2,32 mUI/L (0,4 - 4)", "FT4 1,13 ng/dL (0,9 - 1,7)"},
    {"Hemoleucograma completa", "Hemoglobina 13,4 g/dL (12 - 15,5)",
     "Leucocite 6,2 10^3/uL (4 - 10)", "Trombocite 254 10^3/uL (150 - 400)"},
    {"Observatii", "Valorile tiroidiene sunt in limite normale dupa cresterea dozei.", "",
     "Medic de laborator: Dr. Mara Ionescu"},
};

// Backslashes have to be doubled first, or the ones put before the brackets would be doubled too.
// "TSH (0,4 - 4)" becomes "(TSH \(0,4 - 4\))".
QByteArray pdfString(const QByteArray& text) {
    QByteArray escaped = text;
    escaped.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    return '(' + escaped + ')';
}

QByteArray labPdf() {
    return textPdf(kLabPages, "Buletin de analize septembrie");
}

// A page photographed or scanned: paper on a dark table with a heading
// and lines of handwriting-grey ink (no fonts without a window system).
QByteArray paperImage(int lines, qreal tilt, const char* format) {
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(QColor(0x3A, 0x3F, 0x47));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the image, turns, and then steps back by half of the 1120
    // by 1600 sheet. The paper so tilts around its own centre and stays in the middle of the
    // table.
    painter.translate(620, 877);
    painter.rotate(tilt);
    painter.translate(-560, -800);
    painter.fillRect(QRectF(0, 0, 1120, 1600), QColor(0xFA, 0xF8, 0xF2));
    painter.fillRect(QRectF(90, 90, 520, 36), QColor(0x2B, 0x4C, 0x7E));
    for (int line = 0; line < lines; ++line) {
        const qreal width = 940 - (line * 137 % 5) * 60;
        painter.fillRect(QRectF(90, 190 + line * 54, width, 14), QColor(0x55, 0x55, 0x5A));
    }
    // Painting has to be finished before the image is read for saving.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 82);
    return bytes;
}

// The CRC-32 that ZIP requires, worked out bit by bit without a table. Empty data gives 0.
quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        // The cast matters where char is signed: a byte such as 0xFF would otherwise widen to a
        // negative number and flip the upper bits as well.
        crc ^= quint8(byte);
        // The inner bracket is all ones when the lowest bit is set and zero when it is not, so the
        // polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Low byte first, as ZIP wants its numbers: through put32, 0x04034b50 is written as the bytes 50
// 4b 03 04.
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
    // The directory is gathered in a second buffer while the entries are written, because it must
    // follow the last of them and repeat their headers.
    QByteArray zip;
    QByteArray directory;
    for (const auto& [name, data] : entries) {
        // Must be read before the header is added, as it is where this entry begins. With a
        // one-letter name and 3 bytes of data the first entry takes 30 + 1 + 3 = 34 bytes, so the
        // second starts at 34.
        const quint32 offset = quint32(zip.size());
        const quint32 crc = crc32(data);
        // The local and the central header share most of their fields in the same order. The
        // central one adds a version in front, and comment, disk, attribute and offset fields at
        // the end.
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
            // Compressed and uncompressed size, which are equal because the data is stored as it
            // is.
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
    // The closing record needs the place where the directory starts, so this is taken before the
    // directory is appended.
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

// The HTML escapes for &, <, > and the double quote are valid in XML too, so the result can stand
// as text in a Word part.
QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// Returns functions instead of finished files, so asking for them draws nothing yet. An empty list
// means that the id has nothing of its own, and the caller then turns to papersFor.
std::vector<std::function<DemoFile()>> filesFor(qint64 documentId) {
    switch (documentId) {
    case 1011:
        return {[] {
            return DemoFile{labPdf(), QStringLiteral("buletin-analize-septembrie.pdf"),
                            "application/pdf"};
        }};
    case 1013:
        return {[] {
            return DemoFile{paperImage(14, 0, "JPEG"),
                            QStringLiteral("scrisoare-endocrinologie.jpg"), "image/jpeg"};
        }};
    case 1012: {
        std::vector<std::function<DemoFile()>> pages;
        // The page number is captured by value because the functions run after the loop has ended.
        // Page 2 is a PNG and the others are JPEGs; format, name and mime type each test for that
        // page and must agree.
        for (int page = 1; page <= 3; ++page)
            pages.push_back([page] {
                const char* format = page == 2 ? "PNG" : "JPEG";
                return DemoFile{
                    paperImage(18 + page, page == 1 ? -2.5 : 1.5, format),
                    QStringLiteral("externare-%1.%2").arg(page).arg(page == 2 ? u"png" : u"jpg"),
                    page == 2 ? "image/png" : "image/jpeg"};
            });
        return pages;
    }
    case 1016:
        return {[] {
            return DemoFile{paperImage(9, 0.8, "JPEG"), QStringLiteral("ecografie-tiroida.jpg"),
                            "image/jpeg"};
        }};
    case 1010:
        return {[] {
            return DemoFile{QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog"),
                            QStringLiteral("buletin-analize-iunie.pdf"), "application/pdf"};
        }};
    case 1111:
        return {[] {
            return DemoFile{
                wordDocument({QStringLiteral("Adeverință medicală"),
                              QStringLiteral("Eleva Ioana Popescu este clinic sănătoasă și poate "
                                             "frecventa cursurile.")}),
                QStringLiteral("adeverinta-scoala.docx"),
                "application/vnd.openxmlformats-officedocument.wordprocessingml.document"};
        }};
    default:
        return {};
    }
}

// Latin letters without their marks: the hand-written PDFs' Helvetica has
// no glyphs beyond ASCII.
QByteArray plainAscii(const QString& text) {
    // Decomposing splits a letter such as ă into a plain a and a separate mark, and the mark falls
    // away as non-ASCII: "Analiză" becomes "Analiza". A character with no ASCII base is dropped
    // whole.
    QByteArray plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.unicode() < 0x80)
            plain += char(c.unicode());
    return plain.simplified();
}

// A document the demo draws nothing particular for gets a paper of its kind
// for each file it names, so that every file listed opens; one that names
// none stays without.
std::vector<std::function<DemoFile()>> papersFor(const object& document) {
    const value* type = document.if_contains("document_type");
    const bool photographed = type && type->is_string() &&
                              (type->as_string() == "scan" || type->as_string() == "discharge");
    const value* title = document.if_contains("title");
    const QByteArray heading =
        title && title->is_string()
            ? plainAscii(QString::fromUtf8(title->as_string().data(),
                                           qsizetype(title->as_string().size())))
            : QByteArray("Document");
    const value* attachments = document.if_contains("attachments");
    // The number of files follows the number of attachments listed, even though their ids are not
    // in the library. This has to be read before the caller overwrites the list.
    const int count =
        attachments && attachments->is_array() ? int(attachments->as_array().size()) : 0;
    std::vector<std::function<DemoFile()>> papers;
    // Captures by value, since the functions outlive this call and the document may have changed
    // by then. Photographed pages differ by number: page 1 has 15 lines tilted by -1.5 degrees,
    // page 2 has 18 tilted by 1.0.
    for (int page = 1; page <= count; ++page)
        papers.push_back([=] {
            if (photographed)
                return DemoFile{paperImage(12 + 3 * page, page % 2 ? -1.5 : 1.0, "JPEG"),
                                QStringLiteral("pagina-%1.jpg").arg(page), "image/jpeg"};
            return DemoFile{textPdf({{heading}}, heading),
                            QStringLiteral("document-%1.pdf").arg(page), "application/pdf"};
        });
    return papers;
}

} // namespace

// An A4 PDF written by hand: the stand-in runs without a window system, so
// it has no fonts to paint with, and the viewer's own Helvetica needs none.
QByteArray textPdf(const std::vector<std::vector<QByteArray>>& pages, const QByteArray& title) {
    // An object's number is its place in this list plus one, and the references are written with
    // fixed numbers, so the order of the pushes must hold. For three pages: catalog 1, page tree
    // 2, font 3, pages 4, 6 and 8, their contents 5, 7 and 9, and the info 10.
    std::vector<QByteArray> objects;
    const int pageCount = int(pages.size());
    const auto ref = [](int n) { return QByteArray::number(n) + " 0 R"; };
    QByteArray kids;
    for (int i = 0; i < pageCount; ++i)
        kids += ref(4 + 2 * i) + ' ';
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Count " + QByteArray::number(pageCount) + " /Kids [" +
                      kids.trimmed() + "] >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int i = 0; i < pageCount; ++i) {
        // A coloured bar across the top, then black 12-point text. The ' operator moves down by
        // the leading of 18 before it shows a line, so the first one stands at 722, not 740. Long
        // lines are not wrapped.
        QByteArray content =
            "0.486 0.227 0.929 rg 40 780 515 30 re f 0 g BT /F1 12 Tf 50 740 Td 18 TL";
        for (const QByteArray& line : pages[std::size_t(i)])
            content += ' ' + pdfString(line) + " ' ";
        content += " ET";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << "
                          "/Font << /F1 3 0 R >> >> /Contents " +
                          ref(5 + 2 * i) + " >>");
        // The length has to match the content exactly; the line break before endstream is not part
        // of it.
        objects.push_back("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" +
                          content + "\nendstream");
    }
    // Must stay the last object, because the trailer finds it by the number of objects.
    objects.push_back("<< /Title " + pdfString(title) +
                      " /Producer (Laborator Analize Carpati) >>");
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (std::size_t n = 0; n < objects.size(); ++n) {
        // The byte position where the object begins, noted before it is written. The table below
        // points readers to these places, so nothing may be inserted ahead of them later.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qsizetype(n + 1)) + " 0 obj\n" + objects[n] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table starts with the fixed free entry 0, so its count is one more than the number of
    // objects. Entries are exactly 20 bytes long, which is why the offsets are padded to ten
    // digits and a space stands before the line break.
    pdf +=
        "xref\n0 " + QByteArray::number(qsizetype(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size() + 1)) +
           " /Root 1 0 R /Info " + QByteArray::number(qsizetype(objects.size())) +
           " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The smallest package that makes a Word file: the content types, the relation that names the main
// part, and that part with one run of text per paragraph. The path word/document.xml appears in
// the types, the relation and the archive and must be the same in each.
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
            // Attachments are kept only if the list is not empty and the library finds each id in
            // it. One missing file has the whole set made again, while a second run over complete
            // documents changes nothing.
            bool kept = attachments && attachments->is_array() && !attachments->as_array().empty();
            if (kept)
                for (const value& mediaId : attachments->as_array())
                    kept = kept && mediaId.is_int64() && media.find(mediaId.as_int64());
            if (kept)
                continue;
            std::vector<std::function<DemoFile()>> made = filesFor(id->as_int64());
            if (made.empty())
                made = papersFor(document);
            array ids;
            for (const std::function<DemoFile()>& make : made) {
                DemoFile file = make();
                ids.push_back(media
                                  .keep(std::move(file.bytes), file.name, file.mime,
                                        QString::fromLatin1(kHolder), QStringLiteral("document"))
                                  .at("id"));
            }
            // Replaces the whole list, so the count can change: document 1012 ends up with three
            // files however many it named. A document with no generators and no attachments gets
            // an empty list.
            document["attachments"] = std::move(ids);
        }
    }
}

} // namespace zivazivu::standin
