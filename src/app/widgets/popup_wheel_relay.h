// Qt 6.4's overlay lets every modal popup eat the wheel events that land
// outside it, even over a popup opened above it: a date wheel or the file
// dialog's list, opened from one of the application's sheets, would not
// turn. Placed once in a window, the relay hands such a wheel to what it is
// over in the topmost popup, innermost first, until one takes it; over a
// modal popup's dimmer it stays eaten.
#pragma once

#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class PopupWheelRelay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PopupWheelRelay(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickWindow* m_watched = nullptr;
};

} // namespace zivazivu
