/*
 * Passes notices on as signals without storing them, so only listeners already connected receive
 * them; the clearance is the one value kept.
 */
#include "state/app_notice.h"

#include "l10n/t.h"

#include <QJSEngine>
#include <QLoggingCategory>

#include <algorithm>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcNotice, "zivazivu.notice")
}

AppNotice& AppNotice::instance() {
    static auto* notice = new AppNotice();
    return *notice;
}

void AppNotice::show(const QString& text, Tone tone, int durationMs) {
    Q_EMIT shown(text, static_cast<int>(tone), durationMs);
}

void AppNotice::setClearance(double clearance) {
    // Negative heights count as 0, so setting -5 over a clearance of 0 announces nothing.
    clearance = std::max(0.0, clearance);
    if (clearance == m_clearance)
        return;
    m_clearance = clearance;
    Q_EMIT clearanceChanged();
}

void AppNotice::partFailed(const QString& reason) {
    qCWarning(lcNotice).noquote() << "a part of the interface could not be built:" << reason;
    show(T()->suPartFailed(), Tone::Error);
}

AppNotice* AppNotice::create(QQmlEngine*, QJSEngine*) {
    // Otherwise the QML engine could delete the shared object along with itself.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

} // namespace zivazivu

#include "moc_app_notice.cpp"
