/*
 * Carries a call by channel name to a handler and brings its reply back to a coroutine. A
 * MethodChannel holds only a name and a messenger reference; the handlers sit in the messenger's
 * table, so channels of the same name share one handler. invokeMethod sends the call, waits for
 * the first reply if none came during the send, and turns its kind into a return value or an
 * exception.
 */
#include "core/method_channel.h"

#include <QCoroSignal>
#include <QObject>
#include <QTimer>

#include <memory>

namespace zivazivu {

MethodResult MethodResult::success(QVariant value) {
    MethodResult r;
    r.m_kind = Kind::Success;
    r.m_value = std::move(value);
    return r;
}

MethodResult MethodResult::error(QString code, QString message, QVariant details) {
    MethodResult r;
    r.m_kind = Kind::Error;
    r.m_code = std::move(code);
    r.m_message = std::move(message);
    // The details share the field of a success value; the kind tells which of the two it holds.
    r.m_value = std::move(details);
    return r;
}

MethodResult MethodResult::notImplemented() {
    // A default-made result already has the kind NotImplemented.
    return {};
}

PlatformException::PlatformException(QString code_, QString message_, QVariant details_)
    : std::runtime_error((code_ + QStringLiteral(": ") + message_).toStdString())
    , code(std::move(code_))
    , message(std::move(message_))
    , details(std::move(details_)) {}

MissingPluginException::MissingPluginException(const QString& channel, const QString& method)
    : std::runtime_error(QStringLiteral("No implementation found for method %1 on channel %2")
                             .arg(method, channel)
                             .toStdString()) {}

void MethodMessenger::setHandler(const QString& channel, Handler handler) {
    // An empty handler unregisters the channel; a second handler for the same name replaces the
    // first.
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

bool MethodMessenger::hasHandler(const QString& channel) const {
    return m_handlers.contains(channel);
}

void MethodMessenger::send(const QString& channel, const MethodCall& call,
                           const MethodResult::Reply& reply) const {
    const auto it = m_handlers.constFind(channel);
    if (it == m_handlers.constEnd()) {
        reply(MethodResult::notImplemented());
        return;
    }
    (*it)(call, reply);
}

// The messenger is kept by reference and must outlive the channel.
MethodChannel::MethodChannel(QString name, MethodMessenger& messenger)
    : m_name(std::move(name))
    , m_messenger(messenger) {}

void MethodChannel::setMethodCallHandler(MethodMessenger::Handler handler) {
    m_messenger.setHandler(m_name, std::move(handler));
}

namespace {
constexpr std::chrono::seconds kReplyTimeout{10};

// Carries a reply that may come synchronously or later, to the awaiting coroutine.
class PendingReply : public QObject {
    Q_OBJECT
public:
    std::optional<MethodResult> result;
Q_SIGNALS:
    void answered();
};
} // namespace

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) {
    // Shared with the reply callback, so that a reply after the time-out still has an object to
    // write to.
    auto pending = std::make_shared<PendingReply>();
    m_messenger.send(m_name, MethodCall{method, std::move(arguments)},
                     [pending](const MethodResult& result) {
                         // Only the first reply counts.
                         if (pending->result)
                             return;
                         // Stored before the signal, because the coroutine it wakes reads the
                         // result.
                         pending->result = result;
                         Q_EMIT pending->answered();
                     });
    // A reply given during send has emitted its signal already; waiting for it now would last the
    // full 10 seconds.
    if (!pending->result)
        co_await qCoro(pending.get(), &PendingReply::answered, kReplyTimeout);
    if (!pending->result)
        throw PlatformException(QStringLiteral("TIMEOUT"),
                                QStringLiteral("No reply to %1 on %2").arg(method, m_name), {});

    const MethodResult& result = *pending->result;
    switch (result.kind()) {
    case MethodResult::Kind::Success:
        co_return result.value();
    case MethodResult::Kind::Error:
        throw PlatformException(result.code(), result.message(), result.details());
    case MethodResult::Kind::NotImplemented:
        break;
    }
    throw MissingPluginException(m_name, method);
}

} // namespace zivazivu

#include "method_channel.moc"
