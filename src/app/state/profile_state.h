// A small summary of the signed-in account (name, e-mail, user id, where
// the account came from, avatar) for the shell's header and the settings
// pages, filled from "/auth/me", "/profile" and the identity provider.
#pragma once

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace zivazivu {

class ProfileState : public QObject {
    Q_OBJECT
public:
    using Summary = QHash<QString, QString>;

    static ProfileState& instance();

    // Never fails; returns at once while another refresh runs.
    QCoro::Task<void> refresh();
    QCoro::Task<void> ensureLoaded();
    void clear();
    void setAvatarUrl(std::optional<QString> url);
    // The account went through onboarding in this run: it is greeted as
    // new, not as returning. Cleared with the rest at sign-out.
    void markNewcomer();

    QString name() const { return m_data.value(QStringLiteral("name"), QStringLiteral("---")); }
    QString email() const { return m_data.value(QStringLiteral("email"), QStringLiteral("---")); }
    const Summary& data() const { return m_data; }
    const std::optional<QString>& avatarUrl() const { return m_avatarUrl; }
    bool loaded() const { return m_loaded; }
    bool loading() const { return m_loading; }
    bool newcomer() const { return m_newcomer; }

Q_SIGNALS:
    void changed();

private:
    ProfileState();
    static Summary initial();
    // False when a sign-out cleared the state while it waited: its answers
    // belong to the account before.
    QCoro::Task<bool> rebuild();

    Summary m_data = initial();
    std::optional<QString> m_avatarUrl;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_newcomer = false;
    // Moves at every clear.
    int m_generation = 0;
};

} // namespace zivazivu
