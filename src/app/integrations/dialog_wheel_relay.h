// Qt 6.4's overlay lets a modal popup eat every wheel event that lands
// outside it, even over a popup opened above it: the file dialog, opened
// from one of the application's sheets, would not scroll. The relay hands
// the wheel over the dialog's list to the list itself.
#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace zivazivu {

class DialogWheelRelay final : public QObject {
public:
    // Lives as long as `list`, watching its window.
    static void attach(QQuickItem* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogWheelRelay(QQuickItem* list);

    // Whether nothing is drawn above the list's popup at `scenePoint`.
    bool listOnTopAt(const QPointF& scenePoint) const;

    QQuickItem* m_list;
};

} // namespace zivazivu
