/*
 * Decides which address is shown for a wanted source. A source of a registered image provider is
 * held back while the provider's check runs, then shown or marked missing; others are settled at
 * once. Every outcome goes through settle(), which signals only a real change, and a generation
 * number ties each answer to the source it was asked for.
 */
#include "widgets/known_picture.h"

#include <QHash>
#include <QPointer>
#include <QQmlEngine>

namespace zivazivu {
namespace {

QHash<QString, KnownPicture::Check>& checks() {
    static QHash<QString, KnownPicture::Check> registered;
    return registered;
}

} // namespace

void KnownPicture::know(const QString& provider, Check check) {
    checks().insert(provider, std::move(check));
}

KnownPicture::KnownPicture(QObject* parent)
    : QObject(parent) {}

void KnownPicture::setSource(const QString& source) {
    if (source == m_source)
        return;
    m_source = source;
    // Makes the answer to any earlier question outdated, even when the same source is set again
    // later.
    ++m_generation;
    Q_EMIT sourceChanged();
    const QString scheme = QStringLiteral("image://");
    if (source.startsWith(scheme)) {
        const qsizetype slash = source.indexOf(u'/', scheme.size());
        const QString provider = source.mid(scheme.size(), slash < 0 ? -1 : slash - scheme.size());
        if (const auto check = checks().constFind(provider); check != checks().cend()) {
            // Cleared before asking: a check that finishes without suspending settles inside
            // ask(), and clearing afterwards would wipe its answer.
            settle(QString(), false);
            ask(*check, source, slash < 0 ? QString() : source.mid(slash + 1), m_generation);
            return;
        }
        // A provider this engine lacks draws nothing: the placeholder, not
        // the Image's error.
        if (const QQmlEngine* engine = qmlEngine(this);
            engine && !engine->imageProvider(provider)) {
            settle(QString(), true);
            return;
        }
    }
    settle(source, false);
}

QCoro::Task<void> KnownPicture::ask(Check check, QString source, QString id, quint64 generation) {
    // This object may be destroyed during the wait, so the pointer is tested before any member is
    // read.
    QPointer<KnownPicture> self(this);
    const bool drawn = co_await check(std::move(id));
    if (!self || generation != m_generation)
        co_return;
    if (drawn)
        settle(std::move(source), false);
    else
        settle(QString(), true);
}

void KnownPicture::settle(QString shown, bool missing) {
    if (shown == m_shown && missing == m_missing)
        return;
    m_shown = std::move(shown);
    m_missing = missing;
    Q_EMIT shownChanged();
}

} // namespace zivazivu

#include "moc_known_picture.cpp"
