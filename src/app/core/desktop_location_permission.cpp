/*
 * Answers the location permission from a positioning source, unless the host settings hold a
 * location key, in which case registerWith() puts the settings layer in place. check() only looks
 * at the state of a new source, while request() asks it for a position and waits for the first
 * signal through PositionAnswer. The outcome of a request stays in m_answered, which both methods
 * return from then on without making a source.
 */
#include "core/desktop_location_permission.h"

#include "core/log.h"
#include "core/plugin_registry.h"
#include "core/typed_settings_format.h"

#include <QCoroSignal>
#include <QGeoPositionInfoSource>
#include <QSettings>

#include <memory>

namespace zivazivu {
namespace {

// Either key alone is enough to hand the permission to the settings layer.
bool hostSettingsAnswer() {
    const QSettings host(typedSettingsFormat(), QSettings::UserScope, QStringLiteral("Zivazivu"),
                         QStringLiteral("host"));
    return host.contains(QStringLiteral("locationPermission")) ||
           host.contains(QStringLiteral("locationRequestAnswer"));
}

// A refused access is the user's denial; any other failure leaves it
// undetermined.
LocationPermission::Status statusFromError(QGeoPositionInfoSource::Error error) {
    return error == QGeoPositionInfoSource::AccessError ? LocationPermission::Status::Denied
                                                        : LocationPermission::Status::Unknown;
}

// The first answer of the source to one position request.
class PositionAnswer : public QObject {
    Q_OBJECT
public:
    explicit PositionAnswer(QGeoPositionInfoSource& source) {
        connect(&source, &QGeoPositionInfoSource::positionUpdated, this,
                [this] { settle(LocationPermission::Status::WhileInUse); });
        connect(&source, &QGeoPositionInfoSource::errorOccurred, this,
                [this](QGeoPositionInfoSource::Error error) { settle(statusFromError(error)); });
    }

    std::optional<LocationPermission::Status> status;

Q_SIGNALS:
    void answered();

private:
    void settle(LocationPermission::Status answer) {
        // The first answer stands: a later position or error changes nothing, and answered() is
        // emitted once.
        if (status)
            return;
        status = answer;
        Q_EMIT answered();
    }
};

} // namespace

DesktopLocationPermission::DesktopLocationPermission(SourceFactory makeSource)
    : m_makeSource(makeSource ? std::move(makeSource) : [](QObject* parent) {
        return QGeoPositionInfoSource::createDefaultSource(parent);
    }) {}

void DesktopLocationPermission::registerWith(const PluginRegistrar& registrar) {
    if (hostSettingsAnswer())
        SettingsLocationPermission::registerWith(registrar);
    else
        install(std::make_unique<DesktopLocationPermission>());
}

// What the service tells without being asked: a refusal it holds, or a
// position it gave this user before (kept by the service across runs). Any
// other state is one the service would ask the user about.
QCoro::Task<LocationPermission::Status> DesktopLocationPermission::check() {
    if (m_answered)
        co_return *m_answered;
    // Parent for the source: it lives in the coroutine's frame and takes its children with it when
    // the coroutine ends.
    QObject owner;
    const QGeoPositionInfoSource* source = m_makeSource(&owner);
    if (source && source->error() == QGeoPositionInfoSource::AccessError)
        co_return Status::Denied;
    if (source && source->lastKnownPosition().isValid())
        co_return Status::WhileInUse;
    // Reached without a source too. Nothing found here is kept, so the next check() looks anew.
    co_return Status::Denied;
}

QCoro::Task<LocationPermission::Status> DesktopLocationPermission::request() {
    if (m_answered)
        co_return *m_answered;
    QObject owner;
    QGeoPositionInfoSource* source = m_makeSource(&owner);
    if (!source) {
        qCWarning(lcApp).noquote() << "DesktopLocationPermission: no location service";
        // Kept like an answer, so no later call in this run tries for a service again.
        m_answered = Status::Unknown;
        co_return *m_answered;
    }
    // Connected before the update is requested, so that an answer given during that call is
    // caught.
    PositionAnswer answer(*source);
    source->requestUpdate(int(std::chrono::milliseconds(kAnswerLimit).count()));
    // An answer that came during requestUpdate() has already been signalled, and waiting for it
    // now would last until the limit. The wait is 65 s against the source's 60 s, which lets the
    // source report its own timeout first.
    if (!answer.status)
        co_await qCoro(&answer, &PositionAnswer::answered, kAnswerLimit + std::chrono::seconds(5));
    m_answered = answer.status.value_or(Status::Unknown);
    co_return *m_answered;
}

} // namespace zivazivu

#include "desktop_location_permission.moc"
