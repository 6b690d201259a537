// Logs "first frame of <name>" when the first frame showing it has been
// drawn, so that a start-up benchmark can time the way to a given screen;
// then keeps the fonts of the screen's texts (its parent's) for the next
// start to prepare (KeptFonts).
#pragma once

#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class FirstFrameMark : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name)
public:
    explicit FirstFrameMark(QQuickItem* parent = nullptr);

    static constexpr const char* kCategory = "zivazivu.startup";

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QString m_name;
    bool m_marked = false;
};

} // namespace zivazivu
