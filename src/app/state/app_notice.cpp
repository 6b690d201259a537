#include "state/app_notice.h"

#include <QJSEngine>

namespace zivazivu {

AppNotice& AppNotice::instance() {
    static auto* notice = new AppNotice();
    return *notice;
}

void AppNotice::show(const QString& text, Tone tone, int durationMs) {
    Q_EMIT shown(text, static_cast<int>(tone), durationMs);
}

AppNotice* AppNotice::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

} // namespace zivazivu

#include "moc_app_notice.cpp"
