// An image provider's answer drawn by a coroutine on the UI thread, where the
// shared caches live, while Qt asks the provider on its reader thread. The
// response may be gone by the time the picture is ready.
#pragma once

#include <QCoroTask>
#include <QImage>
#include <QQuickImageResponse>
#include <QString>

#include <functional>
#include <memory>

namespace zivazivu {

class UiThreadImageResponse final : public QQuickImageResponse {
public:
    // A null image is the failure, told as `failure`.
    using Draw = std::function<QCoro::Task<QImage>()>;
    UiThreadImageResponse(Draw draw, QString failure);
    ~UiThreadImageResponse() override;

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override { return m_error; }

private:
    struct Handoff;
    static QCoro::Task<void> run(std::shared_ptr<Handoff> handoff, Draw draw);

    std::shared_ptr<Handoff> m_handoff;
    QString m_failure;
    QImage m_image;
    QString m_error;
};

} // namespace zivazivu
