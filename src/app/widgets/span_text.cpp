/*
 * Joins coloured runs into one text, wraps it and paints it, with an ellipsis where lines are cut.
 * Each change of runs, line limit, direction or width goes through relayout(), which rebuilds the
 * layouts and the implicit size; paint() only draws what that left behind. A cut text is drawn
 * from two layouts: the full one for the upper lines and a separate tail for the last.
 */
#include "widgets/span_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zivazivu {
namespace {

const QString kEllipsis = QStringLiteral("…");

} // namespace

SpanText::SpanText(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

SpanText::~SpanText() = default;

void SpanText::setSpans(const QVariantList& spans) {
    // An equal list stops here, which spares a layout and keeps bindings from being notified for
    // nothing.
    if (spans_ == spans)
        return;
    spans_ = spans;
    text_.clear();
    formats_.clear();
    for (const QVariant& each : spans) {
        const QVariantMap span = each.toMap();
        const QString text = span.value(QStringLiteral("text")).toString();
        if (text.isEmpty())
            continue;
        QTextCharFormat format;
        format.setFont(span.value(QStringLiteral("font")).value<QFont>());
        format.setForeground(span.value(QStringLiteral("color")).value<QColor>());
        // The text is still empty only at the first run that has any, and that run's font becomes
        // the base font of the layouts.
        if (text_.isEmpty())
            font_ = format.font();
        // The start is the text's length so far, so the range must be added before the text grows:
        // "Hi " and "you" give ranges 0+3 and 3+3.
        formats_.append({static_cast<int>(text_.size()), static_cast<int>(text.size()), format});
        text_ += text;
    }
    relayout();
    emit spansChanged();
}

void SpanText::setMaximumLineCount(int count) {
    if (maximumLineCount_ == count)
        return;
    maximumLineCount_ = count;
    relayout();
    emit maximumLineCountChanged();
}

void SpanText::setRightToLeft(bool rightToLeft) {
    if (rightToLeft_ == rightToLeft)
        return;
    rightToLeft_ = rightToLeft;
    relayout();
    emit rightToLeftChanged();
}

void SpanText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Wrapping depends on the width alone, so a change of height needs no new layout.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

// Every layout is built here so that the measured, full and tail texts share the same font,
// wrapping and direction. The caller still has to create the lines.
std::unique_ptr<QTextLayout>
SpanText::layoutOf(const QString& text, const QList<QTextLayout::FormatRange>& formats) const {
    auto layout = std::make_unique<QTextLayout>(text, font_);
    layout->setFormats(formats);
    // The layout does not mirror its alignment: the leading edge is told.
    QTextOption option(rightToLeft_ ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    return layout;
}

void SpanText::relayout() {
    // The tail also serves as the truncated flag, so it must be gone before a layout that may turn
    // out to fit.
    tail_.reset();
    // One line as wide as the text needs: the width it asks for.
    std::unique_ptr<QTextLayout> natural = layoutOf(text_, formats_);
    natural->beginLayout();
    QTextLine whole = natural->createLine();
    if (whole.isValid())
        whole.setLineWidth(std::numeric_limits<int>::max() / 4);
    natural->endLayout();
    setImplicitWidth(whole.isValid() ? std::ceil(whole.naturalTextWidth()) : 0);

    // An item without a width yet is laid out at its natural width.
    const qreal width = this->width() > 0 ? this->width() : implicitWidth();
    layout_ = layoutOf(text_, formats_);
    layout_->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, y});
        y += line.height();
    }
    layout_->endLayout();
    lineCount_ = layout_->lineCount();
    shownLines_ = lineCount_;

    if (maximumLineCount_ > 0 && lineCount_ > maximumLineCount_) {
        shownLines_ = maximumLineCount_ - 1;
        const QTextLine last = layout_->lineAt(shownLines_);
        const int start = last.textStart();
        QList<QTextLayout::FormatRange> rest;
        for (const QTextLayout::FormatRange& range : formats_) {
            // Formats are clipped to the tail and counted from its start: with the tail starting
            // at 15, a run over 10 to 30 becomes 0+15, and a run ending by 15 is dropped.
            const int from = std::max(range.start, start);
            const int to = range.start + range.length;
            if (to > from)
                rest.append({from - start, to - from, range.format});
        }
        ellipsisFormat_ = rest.isEmpty() ? QTextCharFormat() : rest.last().format;
        const qreal ellipsisWidth =
            QFontMetricsF(ellipsisFormat_.font()).horizontalAdvance(kEllipsis);
        tail_ = layoutOf(text_.mid(start), rest);
        tail_->beginLayout();
        QTextLine fitted = tail_->createLine();
        // The tail holds all the remaining text, so its first line takes as much as fits beside
        // the ellipsis. The width is kept from going negative in a very narrow item.
        fitted.setLineWidth(std::max<qreal>(0, width - ellipsisWidth));
        // The run that the cut ends in gives the ellipsis its colour and font.
        const int end = fitted.textLength();
        // The ranges are in ascending order, so the last one starting before the cut wins: with
        // starts 0, 8 and 20 and a cut at 12, it is the one at 8.
        for (const QTextLayout::FormatRange& range : rest)
            if (range.start < end)
                ellipsisFormat_ = range.format;
        const qreal used = fitted.naturalTextWidth();
        // Right to left, the line moves over to leave room on its left. With width 200, ellipsis
        // 10 and 150 used, the text covers 50 to 200 and the ellipsis starts at 40.
        fitted.setPosition({rightToLeft_ ? ellipsisWidth : 0, last.y()});
        tail_->endLayout();
        // On the baseline of the line it ends.
        ellipsisAt_ = {rightToLeft_ ? width - used - ellipsisWidth : used,
                       last.y() + fitted.ascent()};
        y = last.y() + last.height();
    }
    setImplicitHeight(std::ceil(y));
    update();
    // Emitted last, so that listeners read the finished line count and truncation.
    emit laidOut();
}

void SpanText::paint(QPainter* painter) {
    if (!layout_)
        return;
    painter->setRenderHint(QPainter::TextAntialiasing);
    // The lines carry their own positions from relayout(), so both layouts are drawn from the same
    // origin.
    for (int i = 0; i < shownLines_; ++i)
        layout_->lineAt(i).draw(painter, {0, 0});
    if (!tail_)
        return;
    tail_->lineAt(0).draw(painter, {0, 0});
    painter->setFont(ellipsisFormat_.font());
    painter->setPen(ellipsisFormat_.foreground().color());
    painter->drawText(ellipsisAt_, kEllipsis);
}

} // namespace zivazivu

#include "moc_span_text.cpp"
