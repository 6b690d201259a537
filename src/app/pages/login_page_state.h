// The login page: e-mail and password, Google and QR sign-in, each ending
// with the account summary refreshed and "/home" in place of the page.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class LoginPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool qrMode READ qrMode WRITE setQrMode NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // The sign-in trail, oldest first.
    Q_PROPERTY(QStringList diagnostics READ diagnostics NOTIFY diagnosticsChanged)
    // The same, one a line.
    Q_PROPERTY(QString diagnosticsText READ diagnosticsText NOTIFY diagnosticsChanged)
public:
    struct Dependencies {
        std::function<QCoro::Task<void>(QString email, QString password)> signInWithPassword;
        std::function<QCoro::Task<void>()> signInWithGoogle;
        std::function<QCoro::Task<void>(QString customToken)> signInWithCustomToken;
        std::function<QCoro::Task<void>()> refreshProfile;
        std::function<void()> enter;
    };
    static Dependencies defaultDependencies();

    explicit LoginPageState(QObject* parent = nullptr);
    LoginPageState(Dependencies dependencies, QObject* parent = nullptr);

    bool busy() const { return m_busy; }
    bool qrMode() const { return m_qrMode; }
    // Choosing a mode clears the error.
    void setQrMode(bool qrMode);
    QString errorText() const { return m_errorText; }
    QStringList diagnostics() const { return m_diagnostics; }
    QString diagnosticsText() const { return m_diagnostics.join(u'\n'); }

    // The e-mail is sent trimmed, the password as typed; nothing is checked
    // here, the provider's refusal is shown.
    Q_INVOKABLE void signIn(const QString& email, const QString& password);
    Q_INVOKABLE void signInWithGoogle();
    // The phone approved: `customToken` is exchanged for a session.
    Q_INVOKABLE void signInWithApproval(const QString& customToken);
    Q_INVOKABLE void clearDiagnostics();

    QCoro::Task<void> doLogin(QString email, QString password);
    QCoro::Task<void> doLoginGoogle();
    QCoro::Task<void> qrSignedIn(QString customToken);

Q_SIGNALS:
    void changed();
    void diagnosticsChanged();

private:
    void begin();
    void finish();
    void setError(const QString& text);

    Dependencies m_dependencies;
    bool m_busy = false;
    bool m_qrMode = false;
    QString m_errorText;
    QStringList m_diagnostics;
};

} // namespace zivazivu
