/*
 * Turns a report record into the bytes of a PDF. The record becomes ready texts, the texts decide
 * the font families, the pictures are decoded, and render then queues units and gaps on a PdfFlow
 * in reading order before asking it for the document. A unit is a height callback and a paint
 * callback that must agree, so both lean on the same measuring helpers. Many callbacks hold
 * references to the content, styles and pictures, which therefore have to live until the flow has
 * rendered.
 */
#include "features/reports/report_pdf.h"

#include "core/worker_result.h"
#include "features/reports/pdf_flow.h"
#include "features/reports/pdf_fonts.h"
#include "features/reports/report_pdf_cards.h"
#include "features/reports/report_pdf_content.h"
#include "features/reports/report_pdf_paint.h"

#include <QCoroFuture>
#include <QFile>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;
using namespace report_pdf;

const QString kAssets = u":/Zivazivu/Features/Reports/assets/report/"_s;
const QString kDevanagari = u":/script-fonts/NotoSansDevanagari-Regular.ttf"_s;

// Section key to illustration name; "privacy" and "logo" come after.
const std::pair<const char*, const char*> kPictures[] = {
    {"documente", "documents"},     {"simptome", "symptoms"},         {"parametri", "vitals"},
    {"medicamente", "medications"}, {"conversatii", "conversations"}, {"antecedente", "home"},
    {"medici", "doctors"},          {"privacy", "privacy"},           {"logo", "logo"}};

// Decodes each picture once and files it under the section key, the name the drawing code later
// asks for. For "simptome" the path is kAssets followed by "symptoms.png". The first picture that
// fails ends the whole build.
Illustrations loadIllustrations() {
    Illustrations images;
    for (const auto& [key, name] : kPictures) {
        const QString path = kAssets + QLatin1StringView(name) + u".png"_s;
        QImage image(path);
        // QImage reports a missing or undecodable file only by being null, so without this check
        // the failure would go unnoticed here.
        if (image.isNull())
            throw std::runtime_error("the illustration " + path.toStdString() + " cannot be read");
        images.emplace(QString::fromLatin1(key), std::move(image));
    }
    return images;
}

// The Noto families for the scripts of the text that Inter lacks; the
// Devanagari one is the application's own copy.
QStringList fallbacksFor(const QString& text) {
    // One pass over the text sets a flag for each script, so a family is added at most once
    // however often its script occurs.
    bool arabic = false, devanagari = false, kana = false, han = false, hangul = false;
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Arabic:
            arabic = true;
            break;
        case QChar::Script_Devanagari:
            devanagari = true;
            break;
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            kana = true;
            break;
        case QChar::Script_Han:
            han = true;
            break;
        case QChar::Script_Hangul:
            hangul = true;
            break;
        default:
            break;
        }
    }
    // The order of this list is the order of preference among the fallbacks. A text with kana and
    // Han characters gives "Noto Sans", then "Noto Sans CJK JP".
    QStringList families{u"Noto Sans"_s};
    if (arabic)
        families.append(u"Noto Sans Arabic"_s);
    if (devanagari) {
        QFile own(kDevanagari);
        // The family name comes from the font data when the resource opens; otherwise the list
        // names the family as an installed font would be called.
        families.append(own.open(QIODevice::ReadOnly) ? familyOf(own.readAll(), kDevanagari)
                                                      : u"Noto Sans Devanagari"_s);
    }
    // Korean stands ahead of the other two CJK families, so for a text mixing Hangul and Han the
    // Korean family is preferred for both.
    if (hangul)
        families.append(u"Noto Sans CJK KR"_s);
    if (kana)
        families.append(u"Noto Sans CJK JP"_s);
    // Han characters are shared between Chinese and Japanese. Kana in the same text marks it as
    // Japanese, and the family added above then serves the Han characters too.
    if (han && !kana)
        families.append(u"Noto Sans CJK SC"_s);
    return families;
}

Styles stylesFor(const ReportPdfContent& content) {
    const auto family = [](const char* path) {
        const QString asset = QString::fromLatin1(path);
        return familyOf(bundledFont(asset), asset);
    };
    // The braces fill Styles by position: regular, medium, semibold, bold, then the fallbacks. The
    // fallbacks are chosen from all the texts of the report together, so one set serves every
    // page.
    return {family("assets/fonts/Inter-Regular.ttf"), family("assets/fonts/Inter-Medium.ttf"),
            family("assets/fonts/Inter-SemiBold.ttf"), family("assets/fonts/Inter-Bold.ttf"),
            fallbacksFor(content.allText())};
}

void paintBackground(QPainter& painter, const QRectF& page) {
    painter.fillRect(page, kTint);
    const auto circle = [&](QPointF centre, qreal diameter, QColor colour) {
        QRadialGradient gradient(centre, diameter / 2);
        // The gradient ends in the colour of the page itself, so the circle fades out with no
        // visible rim.
        gradient.setColorAt(0, colour);
        gradient.setColorAt(1, kTint);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(centre, diameter / 2, diameter / 2);
    };
    painter.save();
    painter.setClipRect(page);
    // The offsets say how far a circle sticks out of the page. With a radius of 230 the centre
    // lies 70 inside the right edge and 60 below the top, so the circle reaches 160 past the right
    // and 170 above. The second has a radius of 240 and reaches 190 past the left and 210 below.
    // The clip cuts those parts off.
    circle({page.right() + 160 - 230, page.top() - 170 + 230}, 460, QColor(0xE7, 0xE1, 0xFB));
    circle({page.left() - 190 + 240, page.bottom() + 210 - 240}, 480, QColor(0xE3, 0xF5, 0xF1));
    painter.restore();
}

// Two lines meeting at the box's middle: the first above, the second below.
void drawStacked(QPainter& p, const QRectF& box, const QString& upper, const QFont& upperFont,
                 const QColor& upperColor, const QString& lower, const QFont& lowerFont,
                 const QColor& lowerColor) {
    p.setFont(upperFont);
    p.setPen(upperColor);
    // The upper text rests on the bottom of its half and the lower one starts 1 below the middle.
    // In a box 34 high they meet at 17 and 18, whatever the font sizes. Neither wraps, and a text
    // too long for the box is clipped at its edge.
    p.drawText(box.adjusted(0, 0, 0, -box.height() / 2), Qt::AlignLeft | Qt::AlignBottom, upper);
    p.setFont(lowerFont);
    p.setPen(lowerColor);
    p.drawText(box.adjusted(0, box.height() / 2 + 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, lower);
}

// A unit of a fixed height.
PdfUnit fixed(qreal height, std::function<void(QPainter&, const QRectF&)> paint) {
    // Width and device are ignored, so the paint callback has to fit its drawing into this height.
    // The last member, breaks, stays empty: such a unit names no places to be cut at.
    return {[height](qreal, QPaintDevice*) { return height; }, std::move(paint), {}};
}

// Chips laid in lines, 5 pt apart both ways; returns the height.
qreal layChips(const std::vector<PdfChip>& chips, const Styles& styles, qreal width,
               QPaintDevice* device, QPainter* painter, QPointF at) {
    // With a null painter this only measures, and with one it repeats the same walk and draws, so
    // the two cannot disagree for the same width. With a width of 100 and chips 60, 50 and 30 wide
    // and 20 high, the second starts a new line at y 25, the third follows at x 55, and the result
    // is 45. No chips give 0.
    qreal x = 0, y = 0, line = 0;
    for (const PdfChip& chip : chips) {
        const QSizeF size = chipSize(chip, styles, device);
        // The test for x keeps a chip wider than the whole line at the start of its line instead
        // of leaving an empty line above it.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += line + 5;
            line = 0;
        }
        if (painter)
            drawChip(*painter, {at.x() + x, at.y() + y}, chip, styles);
        x += size.width() + 5;
        line = std::max(line, size.height());
    }
    return y + line;
}

void addTopBar(PdfFlow& flow, const ReportPdfContent& content, const Styles& styles,
               const Illustrations& images) {
    // The callback runs later, inside flow.render, and reads the content, styles and pictures by
    // reference. The logo takes 18 and the name starts at 24, while the chip is measured first so
    // that it can be set against the right edge.
    flow.unit(fixed(22, [&](QPainter& p, const QRectF& box) {
        drawImage(p, QRectF(box.left(), box.center().y() - 9, 18, 18), images, u"logo"_s);
        p.setFont(styles.font(Face::semi, 11));
        p.setPen(kInk);
        p.drawText(box.adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, u"Zivazivu"_s);
        const PdfChip chip{content.confidential, Qt::white, kSlate, true};
        const QSizeF size = chipSize(chip, styles, p.device());
        drawChip(p, {box.right() - size.width(), box.center().y() - size.height() / 2}, chip,
                 styles);
    }));
    flow.gap(12);
}

// The title's pieces side by side from the start of the line, the first on
// the right in a right-to-left language.
void drawTitle(QPainter& p, const QRectF& box, const ReportTitle& title, const QFont& font) {
    // The direction is settled once from the whole title, so a piece in another script does not
    // turn the order round.
    const bool rightToLeft = title.text().isRightToLeft();
    const qreal space = textWidth(u" "_s, font, p.device());
    qreal width = 0;
    for (const ReportTitle::Piece& piece : title.pieces)
        width += (piece.spaceBefore ? space : 0) + textWidth(piece.text, font, p.device());
    // From right to left, x starts at the far end of the title and steps back before each piece is
    // drawn; otherwise it steps forward afterwards. For pieces 40 and 30 wide with a space of 5
    // between them, the first lands at 35 and the second at 0, against 0 and 45 from left to
    // right.
    qreal x = rightToLeft ? box.left() + width : box.left();
    p.setFont(font);
    for (const ReportTitle::Piece& piece : title.pieces) {
        const qreal gap = piece.spaceBefore ? space : 0;
        const qreal own = textWidth(piece.text, font, p.device());
        x += rightToLeft ? -gap - own : gap;
        p.setPen(piece.accent ? kAccent : kNavy);
        // The rectangle is exactly as wide as the measured text, so clipping is turned off to keep
        // glyphs that overhang it whole.
        p.drawText(QRectF(x, box.top(), own, box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, piece.text);
        if (!rightToLeft)
            x += own;
    }
}

void addHero(PdfFlow& flow, const ReportPdfContent& content, const Styles& styles) {
    PdfUnit hero;
    // Gives the heights of the title, the line below it and the chips for a given width. Height
    // and paint each call it, as the width and device are known only when the flow calls them.
    const auto parts = [&](qreal width, QPaintDevice* device) {
        const qreal title = QFontMetricsF(styles.font(Face::heavy, 24), device).height();
        const qreal line = textHeight(content.heroLine, styles.font(Face::reg, 9.5), width, device);
        return std::tuple{title, line,
                          layChips(content.heroChips, styles, width, device, nullptr, {})};
    };
    hero.height = [=](qreal width, QPaintDevice* device) {
        const auto [title, line, chips] = parts(width, device);
        // The gaps of 3 and 8 come back in paint and have to change there as well. Heights of 30,
        // 12 and 20 add up to 73.
        return title + 3 + line + 8 + chips;
    };
    hero.paint = [=, &content, &styles](QPainter& p, const QRectF& box) {
        const auto [title, line, chips] = parts(box.width(), p.device());
        drawTitle(p, QRectF(box.left(), box.top(), box.width(), title), content.heroTitle,
                  styles.font(Face::heavy, 24));
        drawWrapped(p, QRectF(box.left(), box.top() + title + 3, box.width(), line),
                    content.heroLine, styles.font(Face::reg, 9.5), kSlate);
        layChips(content.heroChips, styles, box.width(), p.device(), &p,
                 {box.left(), box.top() + title + 3 + line + 8});
    };
    flow.unit(std::move(hero));
    flow.gap(12);
}

void addPerson(PdfFlow& flow, const PdfPerson& person, const Styles& styles) {
    flow.unit(fixed(52, [&person, &styles](QPainter& p, const QRectF& box) {
        drawCard(p, box, 14);
        const QRectF inner = box.adjusted(12, 9, -12, -9);
        const QRectF avatar(inner.left(), inner.center().y() - 17, 34, 34);
        QLinearGradient gradient(avatar.topLeft(), avatar.bottomRight());
        // At least two colours are needed, because the stops below divide by the count less one.
        // Three colours get the stops 0, 0.5 and 1; with fewer than two given, the accent and navy
        // pair stands in.
        const std::vector<QColor> colours =
            person.colors.size() >= 2 ? person.colors : std::vector<QColor>{kAccent, kNavy};
        for (std::size_t i = 0; i < colours.size(); ++i)
            gradient.setColorAt(qreal(i) / qreal(colours.size() - 1), colours[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(avatar);
        p.setFont(styles.font(Face::heavy, 12.5));
        p.setPen(Qt::white);
        p.drawText(avatar, Qt::AlignCenter, person.initials);

        const bool known = person.bloodType.has_value();
        const QString type = person.bloodType.value_or(u"?"_s);
        // Without a blood type the dot shows "?" and the text beside it says so in words; with
        // one, both show the type.
        const QString value = known ? type : person.bloodUnknown;
        const QFont small = styles.font(Face::reg, 7.5);
        const QFont strong = styles.font(Face::semi, 9.5);
        // The column takes the wider of label and value, and the badge grows with it: a column of
        // 40 makes a badge 87 wide, set against the right edge.
        const qreal column = std::max(textWidth(person.bloodLabel, small, p.device()),
                                      textWidth(value, strong, p.device()));
        const QRectF badge(inner.right() - (5 + 24 + 8 + column + 10), inner.center().y() - 17,
                           5 + 24 + 8 + column + 10, 34);
        p.setBrush(known ? QColor(0xFD, 0xEE, 0xEF) : kLavender);
        p.drawRoundedRect(badge, 12, 12);
        const QRectF dot(badge.left() + 5, badge.top() + 5, 24, 24);
        if (known) {
            QLinearGradient red(dot.topLeft(), dot.bottomRight());
            red.setColorAt(0, QColor(0xF8, 0x71, 0x71));
            red.setColorAt(1, QColor(0xDC, 0x26, 0x26));
            p.setBrush(red);
        } else {
            p.setBrush(kHairline);
        }
        p.drawEllipse(dot);
        // A type of three characters, such as "AB+", needs the smaller size to fit the dot, which
        // is 24 across.
        p.setFont(styles.font(Face::heavy, known && type.size() >= 3 ? 8 : 9.5));
        p.setPen(known ? QColor(Qt::white) : kMuted);
        p.drawText(dot, Qt::AlignCenter, type);
        const QRectF text(dot.right() + 8, badge.top() + 5, column, 24);
        p.setFont(small);
        p.setPen(kMuted);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, person.bloodLabel);
        p.setFont(strong);
        p.setPen(known ? QColor(0xB9, 0x1C, 0x1C) : kSlate);
        p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, value);

        // The names get what is left between avatar and badge. The 20 taken off is a space of 10
        // on either side.
        const QRectF names(avatar.right() + 10, inner.top(), badge.left() - avatar.right() - 20,
                           inner.height());
        drawStacked(p, names, person.name, styles.font(Face::heavy, 12.5), kInk, person.meta,
                    styles.font(Face::reg, 8.5), kSlate);
    }));
    flow.gap(10);
}

void addLabel(PdfFlow& flow, const QString& text, const Styles& styles) {
    // The text is copied into the callback, which runs after this function has returned; the
    // styles are only referred to.
    flow.unit(fixed(12, [text, &styles](QPainter& p, const QRectF& box) {
        QFont font = styles.font(Face::semi, 8.5);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        p.setFont(font);
        p.setPen(kMuted);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }));
    flow.gap(6);
}

// Tiles of one line of a grid: `perLine` across, `gap` apart.
void addTileLines(PdfFlow& flow, std::vector<const PdfSection*> sections, int perLine, qreal gap,
                  qreal lineGap, qreal height,
                  std::function<void(QPainter&, const QRectF&, const PdfSection&)> paint) {
    // Each line of tiles is a unit of its own, so a page can end between two lines. Seven sections
    // at three per line give lines of 3, 3 and 1.
    for (std::size_t first = 0; first < sections.size(); first += std::size_t(perLine)) {
        std::vector<const PdfSection*> line(
            sections.begin() + qsizetype(first),
            sections.begin() + qsizetype(std::min(sections.size(), first + std::size_t(perLine))));
        flow.unit(fixed(height, [=](QPainter& p, const QRectF& box) {
            // The width is worked out from perLine and not from the tiles present, so a short last
            // line keeps its tiles as wide as those above. A box 532 wide with three tiles and
            // gaps of 8 gives 172 each.
            const qreal width = (box.width() - gap * (perLine - 1)) / perLine;
            for (std::size_t i = 0; i < line.size(); ++i)
                paint(p, QRectF(box.left() + qreal(i) * (width + gap), box.top(), width, height),
                      *line[i]);
        }));
        // No gap follows the last line; the space after the grid is up to the caller.
        if (first + std::size_t(perLine) < sections.size())
            flow.gap(lineGap);
    }
}

void addSummaryGrid(PdfFlow& flow, const ReportPdfContent& content, const Styles& styles,
                    const Illustrations& images) {
    std::vector<const PdfSection*> all;
    // The loop has to go by reference, since the pointers kept here must point into the content
    // and are followed only when the pages are drawn.
    for (const PdfSection& section : content.sections)
        all.push_back(&section);
    addTileLines(flow, all, 3, 8, 8, 44, [&](QPainter& p, const QRectF& tile, const PdfSection& s) {
        p.save();
        // A section without items stays in the grid but is dimmed, and its count is left out
        // instead of showing 0. The save and restore around the tile keep this opacity off
        // whatever is painted next.
        p.setOpacity(s.count > 0 ? 1 : 0.6);
        drawCard(p, tile, 12);
        const QRectF inner = tile.adjusted(8, 7, -10, -7);
        drawImage(p, QRectF(inner.left(), inner.center().y() - 15, 30, 30), images, s.key);
        const QFont number = styles.font(Face::heavy, 15);
        const QString count = s.count > 0 ? QString::number(s.count) : QString();
        const qreal countWidth = count.isEmpty() ? 0 : textWidth(count, number, p.device()) + 4;
        // The text starts after the picture of 30 and a space of 8, and stops short of the count.
        // With an inner width of 150 and a count needing 16, it gets 96.
        const QRectF text(inner.left() + 38, inner.top(), inner.width() - 38 - countWidth,
                          inner.height());
        drawStacked(p, text, s.tileTitle, styles.font(Face::semi, 10), kInk, s.summary,
                    styles.font(Face::reg, 7.8), kMuted);
        if (!count.isEmpty()) {
            p.setFont(number);
            p.setPen(kAccent);
            p.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, count);
        }
        p.restore();
    });
}

void addEmptyGrid(PdfFlow& flow, const ReportPdfContent& content, const Styles& styles,
                  const Illustrations& images) {
    std::vector<const PdfSection*> empty;
    for (const PdfSection& section : content.sections)
        if (section.count == 0)
            empty.push_back(&section);
    // Leaving here also skips the gap at the end, so a report with no empty section gets no extra
    // space.
    if (empty.empty())
        return;
    addTileLines(
        flow, empty, 2, 8, 6, 32, [&](QPainter& p, const QRectF& tile, const PdfSection& s) {
            p.save();
            p.setOpacity(0.62);
            drawCard(p, tile, 10);
            const QRectF inner = tile.adjusted(9, 6, -9, -6);
            drawImage(p, QRectF(inner.left(), inner.center().y() - 10, 20, 20), images, s.key);
            const QFont title = styles.font(Face::semi, 9);
            // The title is measured so that the explanation can follow on the same line, 6 after
            // it, and wrap within the rest of the tile.
            const qreal titleWidth = textWidth(s.title, title, p.device());
            p.setFont(title);
            p.setPen(kSlate);
            p.drawText(inner.adjusted(27, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, s.title);
            p.setFont(styles.font(Face::reg, 7.8));
            p.setPen(kMuted);
            p.drawText(inner.adjusted(27 + titleWidth + 6, 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, s.emptyText);
            p.restore();
        });
    flow.gap(8);
}

void addPrivacyCard(PdfFlow& flow, const ReportPdfContent& content, const Styles& styles,
                    const Illustrations& images) {
    const QFont lead = styles.font(Face::semi, 7);
    const QFont body = styles.font(Face::reg, 7);
    const QFont text = styles.font(Face::reg, 7.8);
    // One term is two runs in a single paragraph: its name in semibold, then the explanation in
    // the regular face. Measuring and drawing both build it here.
    const auto term = [=, &content](std::size_t i) {
        return std::vector<TextRun>{{content.terms[i].first + u' ', lead, kSlate},
                                    {content.terms[i].second, body, kMuted}};
    };
    const auto measure = [=, &content](qreal width, QPaintDevice* device) {
        // The 22 is the left inset of 10 and the right one of 12 used in paint, and the 39 is the
        // picture of 30 with a space of 9. If these drift apart, the text wraps differently from
        // how it was measured.
        const qreal inner = width - 22;
        const qreal column = inner - 39;
        const qreal head = QFontMetricsF(styles.font(Face::semi, 9.5), device).height() + 1.5 +
                           textHeight(content.privacyText, text, column, device, 1.2);
        std::vector<qreal> terms;
        for (std::size_t i = 0; i < content.terms.size(); ++i)
            terms.push_back(richHeight(term(i), inner, device, 1.1));
        // The head is at least as high as the picture beside it, even when the text is shorter.
        return std::pair{std::max<qreal>(30, head), terms};
    };
    PdfUnit card;
    card.height = [=](qreal width, QPaintDevice* device) {
        const auto [head, terms] = measure(width, device);
        // This sum follows paint step by step: top inset, head, space, rule, space, then 2.5
        // before each term and 9 at the bottom. A head of 30 with two terms of 10 gives 82.6.
        qreal height = 8 + head + 7 + 0.6 + 3;
        for (qreal t : terms)
            height += 2.5 + t;
        return height + 9;
    };
    card.paint = [=, &content, &images](QPainter& p, const QRectF& box) {
        const auto [head, terms] = measure(box.width(), p.device());
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(0xEF, 0xF2, 0xFD));
        p.setPen(QPen(kBorder, 0.8));
        p.setBrush(fill);
        p.drawRoundedRect(box, 12, 12);
        const QRectF inner = box.adjusted(10, 8, -12, -9);
        drawImage(p, QRectF(inner.left(), inner.top() + head / 2 - 15, 30, 30), images,
                  u"privacy"_s);
        const QFont title = styles.font(Face::semi, 9.5);
        const qreal titleHeight = QFontMetricsF(title, p.device()).height();
        p.setFont(title);
        p.setPen(kInk);
        p.drawText(QRectF(inner.left() + 39, inner.top(), inner.width() - 39, titleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, content.privacyTitle);
        drawWrapped(
            p, QRectF(inner.left() + 39, inner.top() + titleHeight + 1.5, inner.width() - 39, head),
            content.privacyText, text, kSlate, 1.2);
        qreal y = inner.top() + head + 7;
        p.fillRect(QRectF(inner.left(), y, inner.width(), 0.6), kHairline);
        y += 0.6 + 3;
        for (std::size_t i = 0; i < content.terms.size(); ++i) {
            y += 2.5;
            drawRich(p, QRectF(inner.left(), y, inner.width(), terms[i]), term(i), 1.1);
            y += terms[i];
        }
    };
    flow.unit(std::move(card));
}

QByteArray render(const ReportPdfContent& content, const Styles& styles,
                  const Illustrations& images) {
    PdfFlow flow(QMarginsF(32, 26, 32, 22 + 19));
    flow.background(paintBackground);
    flow.footer(
        [&](QPainter& p, const QRectF& strip, int page, int pages) {
            const QRectF row(strip.left(), strip.top(), strip.width(), 11);
            drawImage(p, QRectF(row.left(), row.top(), 11, 11), images, u"logo"_s);
            p.setFont(styles.font(Face::reg, 8.5));
            p.setPen(kMuted);
            p.drawText(row.adjusted(16, -2, 0, 2), Qt::AlignLeft | Qt::AlignVCenter,
                       content.productLine);
            // The page number and the page count fill the template's markers in that order, so "%1
            // / %2" becomes "2 / 5". AlignAbsolute holds this text at the right edge even where a
            // right-to-left layout would mirror it.
            p.drawText(row.adjusted(0, -2, 0, 2),
                       Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                       content.pageOf.arg(page).arg(pages));
        },
        8);
    // The order of these calls is the order on the page, as each one only appends to the flow.
    addTopBar(flow, content, styles, images);
    addHero(flow, content, styles);
    if (content.person)
        addPerson(flow, *content.person, styles);
    if (!content.sections.empty()) {
        addLabel(flow, content.inShort, styles);
        addSummaryGrid(flow, content, styles, images);
        flow.gap(14);
        addLabel(flow, content.inDetail, styles);
        // A section without rows is passed over, since addSectionCard would add nothing but its
        // closing gap for it.
        for (const PdfSection& section : content.sections)
            if (!section.rows.empty())
                addSectionCard(flow, section, styles, images);
        addEmptyGrid(flow, content, styles, images);
    }
    addPrivacyCard(flow, content, styles, images);
    return flow.render(content.title, u"Zivazivu"_s, u"Zivazivu"_s);
}

} // namespace

QByteArray ReportPdf::buildNow(const ReportRecord& record) {
    const ReportPdfContent content = contentOf(record);
    // The styles and pictures are temporaries that last until render returns, which is as long as
    // the callbacks need them. A failure reaches the caller as an exception.
    return render(content, stylesFor(content), loadIllustrations());
}

// The texts, faces and pictures are made here and moved into the worker,
// which draws the pages and hands back the bytes: nothing is shared with
// this thread. The future is made as a statement of its own: GCC 12 runs
// the destructor of a capturing lambda made inside a co_await twice.
QCoro::Task<QByteArray> ReportPdf::build(ReportRecord record) {
    // The record is taken by value, so it belongs to the coroutine and does not depend on the
    // caller's copy.
    ReportPdfContent content = contentOf(record);
    Styles styles = stylesFor(content);
    QFuture<QByteArray> drawn = QtConcurrent::run(
        [content = std::move(content), styles = std::move(styles), images = loadIllustrations()] {
            // The lambda owns all three objects for as long as it runs, so the references held by
            // the flow's callbacks stay valid until the bytes are finished.
            return render(content, styles, images);
        });
    co_return co_await workerResult(std::move(drawn));
}

} // namespace zivazivu
