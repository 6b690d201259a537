// Joining a person that another account shares: the typed code, its
// preview, the relation, and adding the person to this account.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class JoinPersonScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Phase { Input, Checking, Preview, Joining };
    Q_ENUM(Phase)

private:
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString previewName READ previewName NOTIFY changed)
    Q_PROPERTY(QString previewFrom READ previewFrom NOTIFY changed)
    Q_PROPERTY(QString previewExplain READ previewExplain NOTIFY changed)
    Q_PROPERTY(QString previewAvatar READ previewAvatar NOTIFY changed)
    Q_PROPERTY(QString relation READ relation NOTIFY changed)
    Q_PROPERTY(QVariantList relations READ relations CONSTANT)

public:
    explicit JoinPersonScreenState(QObject* parent = nullptr);

    Phase phase() const { return m_phase; }
    const QString& message() const { return m_message; }
    const QString& previewName() const { return m_previewName; }
    QString previewFrom() const;
    QString previewExplain() const;
    const QString& previewAvatar() const { return m_previewAvatar; }
    QVariantList relations() const;
    const QString& relation() const { return m_relation; }

    Q_INVOKABLE void submit(const QString& text);
    // An unknown relation keeps the current one.
    Q_INVOKABLE void chooseRelation(const QString& key);
    // "Scan another code".
    Q_INVOKABLE void back();
    Q_INVOKABLE void join();
    // The screen opens afresh.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
    // The person is in the account now, and the user was told.
    void joined(qint64 personId);

private:
    void backWith(QString message);

    Phase m_phase = Phase::Input;
    QString m_message;
    std::optional<QString> m_code;
    QString m_previewName;
    QString m_previewHome;
    QString m_previewAvatar;
    QString m_relation = QStringLiteral("child");
};

} // namespace zivazivu
