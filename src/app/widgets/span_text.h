// A text of several runs, each in its own colour and font, wrapped as one
// paragraph and cut with an ellipsis after a number of lines. The runs are
// plain text: nothing in them is read as markup.
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTextLayout>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

namespace zivazivu {

class SpanText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Each a map of "text", "color" and "font".
    Q_PROPERTY(QVariantList spans READ spans WRITE setSpans NOTIFY spansChanged)
    // 0 for as many lines as the text needs.
    Q_PROPERTY(int maximumLineCount READ maximumLineCount WRITE setMaximumLineCount NOTIFY
                   maximumLineCountChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    Q_PROPERTY(QString text READ text NOTIFY spansChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY laidOut)
    Q_PROPERTY(bool truncated READ truncated NOTIFY laidOut)

public:
    explicit SpanText(QQuickItem* parent = nullptr);
    ~SpanText() override;

    QVariantList spans() const { return spans_; }
    void setSpans(const QVariantList& spans);
    int maximumLineCount() const { return maximumLineCount_; }
    void setMaximumLineCount(int count);
    bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool rightToLeft);
    QString text() const { return text_; }
    int lineCount() const { return lineCount_; }
    bool truncated() const { return tail_ != nullptr; }

    void paint(QPainter* painter) override;

signals:
    void spansChanged();
    void maximumLineCountChanged();
    void rightToLeftChanged();
    void laidOut();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::unique_ptr<QTextLayout> layoutOf(const QString& text,
                                          const QList<QTextLayout::FormatRange>& formats) const;
    void relayout();

    QVariantList spans_;
    QString text_;
    QFont font_;
    QList<QTextLayout::FormatRange> formats_;
    int maximumLineCount_ = 0;
    bool rightToLeft_ = false;

    std::unique_ptr<QTextLayout> layout_;
    int lineCount_ = 0;
    int shownLines_ = 0;
    // The last line shown when the text is cut, fitted before its ellipsis.
    std::unique_ptr<QTextLayout> tail_;
    QTextCharFormat ellipsisFormat_;
    QPointF ellipsisAt_;
};

} // namespace zivazivu
