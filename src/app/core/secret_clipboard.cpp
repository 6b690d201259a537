#include "core/secret_clipboard.h"

#include "core/clock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace zivazivu::SecretClipboard {
namespace {

// The emptying of the last copy: a later copy replaces it.
std::unique_ptr<ScheduledCall>& pending() {
    static std::unique_ptr<ScheduledCall> call;
    return call;
}

} // namespace

void copy(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);
    pending() = Clock::instance().callAfter(kHeldFor, [text] {
        // What the user copied since stays.
        if (QGuiApplication::clipboard()->text() == text)
            QGuiApplication::clipboard()->clear();
    });
}

} // namespace zivazivu::SecretClipboard
