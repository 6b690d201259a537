// The tint laid over the blurred backdrop. It takes the window background
// colour of the window's effective appearance and never takes input.
#pragma once

#include <QColor>
#include <QQuickItem>

namespace zivazivu::host {

class VeilView : public QQuickItem {
    Q_OBJECT
public:
    explicit VeilView(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void updateColor();

    QColor m_color;
    QMetaObject::Connection m_appearanceConnection;
};

} // namespace zivazivu::host
