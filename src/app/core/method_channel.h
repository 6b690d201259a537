// Named method channels between the host program and the application
// library. Calls carry a method name and one argument of the standard value
// kinds (null, bool, number, string, list, map); every reply is a success
// value, an error (code, message, details) or "not implemented".
#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace zivazivu {

struct MethodCall {
    QString method;
    QVariant arguments;
};

class MethodResult {
public:
    using Reply = std::function<void(const MethodResult&)>;
    enum class Kind { Success, Error, NotImplemented };

    static MethodResult success(QVariant value = {});
    static MethodResult error(QString code, QString message, QVariant details = {});
    static MethodResult notImplemented();

    Kind kind() const { return m_kind; }
    const QVariant& value() const { return m_value; }
    const QString& code() const { return m_code; }
    const QString& message() const { return m_message; }
    const QVariant& details() const { return m_value; }

private:
    Kind m_kind = Kind::NotImplemented;
    QString m_code;
    QString m_message;
    QVariant m_value;
};

// An error reply, as the caller of invokeMethod sees it.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message, QVariant details);
    const QString code;
    const QString message;
    const QVariant details;
};

// No handler answered the call: the channel has none, or it does not know the method.
class MissingPluginException : public std::runtime_error {
public:
    MissingPluginException(const QString& channel, const QString& method);
};

// Holds the handler of each channel name; a channel object itself keeps nothing.
class MethodMessenger {
public:
    using Handler = std::function<void(const MethodCall&, const MethodResult::Reply&)>;

    void setHandler(const QString& channel, Handler handler);
    bool hasHandler(const QString& channel) const;
    void send(const QString& channel, const MethodCall& call,
              const MethodResult::Reply& reply) const;

private:
    QHash<QString, Handler> m_handlers;
};

class MethodChannel {
public:
    MethodChannel(QString name, MethodMessenger& messenger);

    const QString& name() const { return m_name; }
    void setMethodCallHandler(MethodMessenger::Handler handler);
    // Throws PlatformException for an error reply and MissingPluginException
    // when nobody implements the method.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {});

private:
    QString m_name;
    MethodMessenger& m_messenger;
};

} // namespace zivazivu
