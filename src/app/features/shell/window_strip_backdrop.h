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
    Q_PROPERTY(QRectF darkArea READ darkArea WRITE setDarkArea NOTIFY darkAreaChanged)
public:
    static WindowStripBackdrop& instance();
    static WindowStripBackdrop* create(QQmlEngine*, QJSEngine*);

    QRectF darkArea() const { return m_darkArea; }
    void setDarkArea(const QRectF& area);

Q_SIGNALS:
    void darkAreaChanged();

private:
    // Not constructible from outside, so that the QML engine takes the one
    // the host reads.
    WindowStripBackdrop() = default;

    QRectF m_darkArea;
};

} // namespace zivazivu
