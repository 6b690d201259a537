// What happens when the server still refuses the account after the token
// refresh: sign out, forget the account summary, and let the guard of the
// signed-in pages return the user to the login route.
#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <source_location>

namespace zivazivu {

class AuthService {
public:
    static AuthService& instance();

    // Signs out; the registered handler (if any) then runs, not awaited.
    // Nothing happens while nobody is signed in or a sign-out of this kind
    // is under way.
    QCoro::Task<void>
    handleUnauthorized(std::source_location caller = std::source_location::current());

    using Handler = std::function<void()>;
    // The slot holds one handler; owner tells whose it is.
    void setUnauthorizedHandler(const void* owner, Handler handler);
    void clearUnauthorizedHandler(const void* owner);
    bool hasUnauthorizedHandler() const { return static_cast<bool>(m_handler); }
    // A refused session is being signed out; its handler has not run yet.
    bool handling() const { return m_handling; }

private:
    const void* m_owner = nullptr;
    Handler m_handler;
    bool m_handling = false;
};

// Wraps the signed-in pages: while it is on screen it holds the service's
// handler, and asks its page to go to "/login" with the session-expired
// notice when the session is refused.
class AuthGuard : public QObject {
    Q_OBJECT
public:
    explicit AuthGuard(QObject* parent = nullptr);
    ~AuthGuard() override;

    // Takes the handler slot, replacing whatever was there.
    void start();
    // Off screen the guard lets the handler do nothing.
    void setOnScreen(bool onScreen) { m_onScreen = onScreen; }

Q_SIGNALS:
    void sessionExpired();

private:
    AuthService& m_service;
    bool m_onScreen = true;
};

} // namespace zivazivu
