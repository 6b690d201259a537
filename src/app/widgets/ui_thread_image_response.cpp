/*
 * Runs a drawing coroutine on the application object's thread and hands its image to a response
 * that may be deleted meanwhile. Both sides share a small block that lives until the last of them
 * lets go, and its lock guards the pointer to the response. Deletion clears that pointer, and a
 * drawing that ends later drops its image.
 */
#include "widgets/ui_thread_image_response.h"

#include <QCoreApplication>
#include <QMutex>
#include <QQuickTextureFactory>

namespace zivazivu {

struct UiThreadImageResponse::Handoff {
    QMutex lock;
    UiThreadImageResponse* response = nullptr;
};

UiThreadImageResponse::UiThreadImageResponse(Draw draw, QString failure)
    : m_handoff(std::make_shared<Handoff>())
    , m_failure(std::move(failure)) {
    m_handoff->response = this;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [handoff = m_handoff, draw = std::move(draw)] { run(handoff, draw); },
        Qt::QueuedConnection);
}

UiThreadImageResponse::~UiThreadImageResponse() {
    QMutexLocker locked(&m_handoff->lock);
    m_handoff->response = nullptr;
}

QQuickTextureFactory* UiThreadImageResponse::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QCoro::Task<void> UiThreadImageResponse::run(std::shared_ptr<Handoff> handoff, Draw draw) {
    QImage image = co_await draw();
    // Taken only after the drawing is done and held to the end, so the response can't be destroyed
    // between the test and its last use.
    QMutexLocker locked(&handoff->lock);
    if (UiThreadImageResponse* response = handoff->response) {
        response->m_image = std::move(image);
        if (response->m_image.isNull())
            response->m_error = response->m_failure;
        // Queued, so the signal is emitted on the response's own thread, after image and error are
        // set.
        QMetaObject::invokeMethod(response, &QQuickImageResponse::finished, Qt::QueuedConnection);
    }
}

} // namespace zivazivu
