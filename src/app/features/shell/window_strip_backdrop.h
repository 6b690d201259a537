// Where the page shown is dark under the window's own buttons whatever the
// theme (the assistant's night-blue panel): the host draws the buttons over
// it with light glyphs, which its dark ones would vanish into.
#pragma once

#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class WindowStripBackdrop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // In the window's coordinates; empty while no page shown is dark there.
    Q_PROPERTY(QRectF dark READ dark WRITE setDark NOTIFY darkChanged)
public:
    static WindowStripBackdrop& instance();
    static WindowStripBackdrop* create(QQmlEngine*, QJSEngine*);

    QRectF dark() const { return m_dark; }
    void setDark(const QRectF& dark);

Q_SIGNALS:
    void darkChanged();

private:
    // Not constructible from outside, so that the QML engine takes the one
    // the host reads.
    WindowStripBackdrop() = default;

    QRectF m_dark;
};

} // namespace zivazivu
