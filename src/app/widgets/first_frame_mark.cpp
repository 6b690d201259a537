#include "widgets/first_frame_mark.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcStartup, FirstFrameMark::kCategory, QtWarningMsg)
}

FirstFrameMark::FirstFrameMark(QQuickItem* parent)
    : QQuickItem(parent) {}

void FirstFrameMark::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || !data.window || m_marked)
        return;
    m_marked = true;
    connect(
        data.window, &QQuickWindow::frameSwapped, this,
        [self = QPointer(this)] {
            if (self)
                qCInfo(lcStartup).noquote() << "first frame of" << self->m_name;
        },
        Qt::SingleShotConnection);
}

} // namespace zivazivu

#include "moc_first_frame_mark.cpp"
