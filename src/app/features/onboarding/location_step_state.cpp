/*
 * Carries a location permission request from the user's tap to the step's end. allow() starts
 * ask(), which runs the injected request under a time limit and turns its outcome into either the
 * done signal or the denied and unanswered flags. The default request goes through the installed
 * permission layer, where a missing layer or a failure comes out as not granted. The busy flag
 * covers the whole wait, so allow() and later() do nothing until it ends.
 */
#include "features/onboarding/location_step_state.h"

#include "core/error_text.h"
#include "core/location_permission.h"
#include "core/with_timeout.h"
#include "features/onboarding/log.h"

#include <QPointer>

#include <optional>
#include <stdexcept>

namespace zivazivu {
namespace {

// The installed layer; a host without one cannot tell the permission.
LocationPermission& permissionLayer() {
    // Throwing turns a missing layer into an ordinary failure, which both callers catch and answer
    // with false.
    if (!LocationPermission::isInstalled())
        throw std::runtime_error("no location permission layer");
    return LocationPermission::instance();
}

} // namespace

QCoro::Task<bool> hasLocationPermission() {
    try {
        co_return LocationPermission::granted(co_await permissionLayer().check());
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> requestLocationPermission() {
    try {
        LocationPermission& permission = permissionLayer();
        LocationPermission::Status status = co_await permission.check();
        // Any status other than Denied is final here and goes to granted() without a request.
        if (status == LocationPermission::Status::Denied)
            status = co_await permission.request();
        co_return LocationPermission::granted(status);
    } catch (...) {
        qCWarning(lcOnboarding).noquote() << "Locație: cererea de permisiune a eșuat (" +
                                                 errorText(std::current_exception()) + ")";
        co_return false;
    }
}

LocationStepState::LocationStepState(QObject* parent)
    : LocationStepState(requestLocationPermission, parent) {}

LocationStepState::LocationStepState(Request request, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request)) {}

void LocationStepState::allow() {
    // A refusal blocks further requests, while a timeout leaves m_denied false and so permits
    // another try.
    if (m_busy || m_denied)
        return;
    ask();
}

void LocationStepState::later() {
    if (!m_busy)
        Q_EMIT done(false);
}

QCoro::Task<void> LocationStepState::ask() {
    QPointer<LocationStepState> self(this);
    // The copy lives in the coroutine frame, so the callable outlasts a step destroyed during the
    // wait.
    const Request request = m_request;
    m_busy = true;
    m_unanswered = false;
    Q_EMIT changed();
    // Three outcomes: true is granted, false is refused or failed, empty means the time limit
    // passed.
    std::optional<bool> granted;
    try {
        granted = co_await withTimeout(request(), kAnswerLimit);
    } catch (const TimeoutError&) {
        qCWarning(lcOnboarding).noquote() << "Locație: serviciul nu a răspuns la timp";
    }
    if (!self)
        co_return;
    // m_busy stays set on this path, so a later tap cannot emit done a second time.
    if (granted && *granted) {
        Q_EMIT done(true);
        co_return;
    }
    m_busy = false;
    m_denied = granted.has_value();
    m_unanswered = !granted;
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_location_step_state.cpp"
