// QR codes of short texts: byte mode, error correction M, the smallest
// version that holds the data and the mask of lowest penalty.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

struct QrMatrix {
    int modules = 0; // n of the n × n code; 0 when the data did not fit
    std::vector<bool> dark;

    bool at(int row, int column) const { return dark[row * modules + column]; }
};

QrMatrix encodeQr(const QByteArray& data);

// The code on a white square of `size`, one module of quiet zone on each side.
void paintQr(QPainter& painter, const QrMatrix& matrix, double size, const QColor& dark);
QImage renderQr(const QString& data, int size, const QColor& dark);

// Paints the modules of `text`; QrView frames it.
class QrModules : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit QrModules(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void colorChanged();

private:
    QString text_;
    QColor color_{Qt::black};
    QrMatrix matrix_;
};

} // namespace zivazivu
