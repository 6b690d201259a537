/*
 * Draws a set of medicine boxes and document pages with QPainter and saves each as a PNG. The
 * texts and colours sit in two tables in writeScanDemoPhotos; box and page turn one entry into an
 * image, and both lay their text out through drawLines. A flat grey picture comes last. The
 * wording matters beyond its looks: readPhoto picks a document's type, title and medicines from
 * these lines, so an edit here can change what a scan returns.
 */
#include "standin/scan_demo_photos.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace zivazivu::standin {
namespace {

struct Box {
    const char* file;
    QColor primary;
    QColor secondary;
    // The first line carries name and strength together, because readPhoto takes both from the
    // first line of a box's text.
    QStringList lines;
};

struct Page {
    const char* file;
    // readPhoto takes the first line as the issuer and the second as the title. An empty string
    // leaves a gap of one line on the page.
    QStringList lines;
};

void drawLines(QPainter& painter, const QStringList& lines, QPoint origin, int firstSize,
               int size) {
    int y = origin.y();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(i == 0 ? firstSize : size);
        font.setBold(i == 0);
        painter.setFont(font);
        // drawText takes y as the baseline, so y moves down before the line is drawn. On a box,
        // which starts at 220, the baselines are 292, 350 and 408.
        y += (i == 0 ? firstSize : size) + 18;
        painter.drawText(origin.x(), y, lines[i]);
    }
}

QImage box(const Box& b) {
    QImage image(1200, 900, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled. This tone has an HSL saturation of
    // about 0.13, under the 0.25 that mainColors asks for, so the background does not count as a
    // box colour.
    image.fill(QColor(0xD8, 0xD4, 0xCC));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect front(120, 160, 960, 580);
    painter.fillRect(front, Qt::white);
    // right() is x + width - 1, here 1079, so this band covers x 859 to 1078 and the next one 829
    // to 858. The wider band fills more pixels, which is why mainColors ranks the primary colour
    // first.
    painter.fillRect(QRect(front.right() - 220, front.top(), 220, front.height()), b.primary);
    painter.fillRect(QRect(front.right() - 250, front.top(), 30, front.height()), b.secondary);
    painter.setPen(QColor(0x11, 0x11, 0x11));
    drawLines(painter, b.lines, QPoint(170, 220), 54, 40);
    return image;
}

QImage page(const Page& p) {
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    drawLines(painter, p.lines, QPoint(100, 80), 48, 34);
    return image;
}

} // namespace

QStringList writeScanDemoPhotos(const QString& folder) {
    const Box boxes[] = {
        {"cutie-paracetamol.png",
         QColor(0x25, 0x63, 0xEB),
         QColor(0x60, 0xA5, 0xFA),
         {QStringLiteral("Paracetamol 500 mg"), QStringLiteral("20 comprimate"),
          QStringLiteral("Durere si febra")}},
        {"cutie-nurofem.png",
         QColor(0xE1, 0x1D, 0x48),
         QColor(0xFB, 0x71, 0x85),
         {QStringLiteral("Nurofem 200 mg"), QStringLiteral("24 comprimate filmate")}},
        {"supliment-vitamina-d3.png",
         QColor(0xF5, 0x9E, 0x0B),
         QColor(0xFC, 0xD3, 0x4D),
         {QStringLiteral("Vitamina D3 2000 UI"), QStringLiteral("supliment alimentar"),
          QStringLiteral("60 capsule moi")}},
        {"lapte-praf.png",
         QColor(0x0D, 0x94, 0x88),
         QColor(0x2D, 0xD4, 0xBF),
         {QStringLiteral("Lapte praf de inceput 1"), QStringLiteral("formula de lapte 0-6 luni"),
          QStringLiteral("800 g pulbere")}},
        {"produs-necunoscut.png",
         QColor(0x7C, 0x3A, 0xED),
         QColor(0xA7, 0x8B, 0xFA),
         {QStringLiteral("Zorvexin 20 mg"), QStringLiteral("30 comprimate")}},
    };
    const Page pages[] = {
        {"buletin-analize.png",
         {QStringLiteral("Laborator Analize Carpati"),
          QStringLiteral("Buletin de analize nr. 51702"),
          QStringLiteral("Pacient: Ana Popescu   Data: 14.12.2026"), QString(),
          QStringLiteral("TSH 5,8 mUI/L (0,4 - 4)"), QStringLiteral("FT4 1,1 ng/dL (0,9 - 1,7)"),
          QStringLiteral("Glicemie 92 mg/dL (70 - 100)"),
          QStringLiteral("Colesterol 232 mg/dL (0 - 200)"), QString(),
          QStringLiteral("Diagnostic: Hipotiroidism (E03.9)")}},
        {"reteta.png",
         {QStringLiteral("Cabinet Medicina de Familie Dr. Radu"), QStringLiteral("Reteta medicala"),
          QStringLiteral("Pacient: Ana Popescu   Data: 12.12.2026"), QString(),
          QStringLiteral("Diagnostic: Faringita acuta (J02.9)"), QString(),
          QStringLiteral("Rp. Amoxicilina 500 mg"), QStringLiteral("Rp. Paracetamol 500 mg")}},
        {"bilet-externare.png",
         {QStringLiteral("Spitalul Clinic Judetean"), QStringLiteral("Bilet de externare"),
          QStringLiteral("Pacient: Ana Popescu   Data: 02.12.2026"), QString(),
          QStringLiteral("Diagnostic: Pneumonie comunitara (J18.9)"),
          QStringLiteral("Diagnostic secundar: Astm bronsic (J45.9)"), QString(),
          QStringLiteral("Recomandari: Augmentin 875 mg")}},
    };
    QDir().mkpath(folder);
    QStringList written;
    for (const Box& b : boxes) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(b.file));
        // A photo that cannot be saved is left out of the list and the others still get their
        // turn, so a folder that could not be created shows up as an empty result.
        if (box(b).save(path, "PNG"))
            written.append(path);
    }
    for (const Page& p : pages) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(p.file));
        if (page(p).save(path, "PNG"))
            written.append(path);
    }
    // A photo nothing can be read from.
    QImage blank(800, 600, QImage::Format_RGB32);
    blank.fill(QColor(0x80, 0x80, 0x80));
    const QString blur = QDir(folder).filePath(QStringLiteral("poza-neclara.png"));
    if (blank.save(blur, "PNG"))
        written.append(blur);
    return written;
}

} // namespace zivazivu::standin
