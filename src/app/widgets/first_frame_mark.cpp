#include "widgets/first_frame_mark.h"

#include "widgets/kept_fonts.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QThreadPool>

#include <memory>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcStartup, FirstFrameMark::kCategory, QtWarningMsg)

// Touched only on the thread that renders, which emits both signals.
struct Watch {
    // Taken at the sync, while the GUI thread waits for it.
    QString name;
    // What the frame draws the screen's texts in.
    QStringList fonts;
    bool synced = false;
    QMetaObject::Connection sync;
    QMetaObject::Connection swap;
};

} // namespace

FirstFrameMark::FirstFrameMark(QQuickItem* parent)
    : QQuickItem(parent) {}

// The render thread also draws frames of animators alone, without taking the
// scene from the GUI thread: only a frame synchronised after the item came
// into the scene shows it.
void FirstFrameMark::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || !data.window || m_marked)
        return;
    m_marked = true;
    auto watch = std::make_shared<Watch>();
    watch->sync = connect(
        data.window, &QQuickWindow::beforeSynchronizing, this,
        [this, watch] {
            watch->name = m_name;
            if (const QQuickItem* screen = parentItem())
                watch->fonts = KeptFonts::fontsOf(*screen);
            watch->synced = true;
            QObject::disconnect(watch->sync);
        },
        Qt::DirectConnection);
    watch->swap = connect(
        data.window, &QQuickWindow::frameSwapped, this,
        [watch] {
            if (!watch->synced)
                return;
            QObject::disconnect(watch->swap);
            qCInfo(lcStartup).noquote() << "first frame of" << watch->name;
            QThreadPool::globalInstance()->start(
                [name = watch->name, fonts = watch->fonts] { KeptFonts::keep(name, fonts); });
        },
        Qt::DirectConnection);
}

} // namespace zivazivu

#include "moc_first_frame_mark.cpp"
