// The sidebar's person block and menu: who is shown, the others, and the
// choices of the menu (another person, the people page).
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

struct PatientProfile;

class PersonSwitcherState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString accountName MEMBER m_accountName NOTIFY changed)
    Q_PROPERTY(QString accountPhoto MEMBER m_accountPhoto NOTIFY changed)
    // With no active person, the preferred one is shown (the chat's pill).
    Q_PROPERTY(bool orPreferred MEMBER m_orPreferred NOTIFY changed)
    Q_PROPERTY(bool hasPerson READ hasPerson NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    // The shown person's colours, as the person chooser draws them; a list of
    // colours, since QML reads a variant list into list<color> as empty.
    Q_PROPERTY(QList<QColor> colors READ colors NOTIFY changed)
    // Up to three of the other people: {id, name, photo, colors}.
    Q_PROPERTY(QVariantList others READ others NOTIFY changed)
    // Every person for the menu: {id, name, photo, colors, relation, active,
    // primary, shareable (own, not linked in), bloodType, firstName}.
    Q_PROPERTY(QVariantList people READ people NOTIFY changed)
public:
    static constexpr int kShownOthers = 3;

    explicit PersonSwitcherState(QObject* parent = nullptr);

    bool hasPerson() const;
    QString name() const;
    QString photo() const;
    QList<QColor> colors() const;
    QVariantList others() const;
    QVariantList people() const;

    // False when there are no people: the people page opens instead.
    Q_INVOKABLE bool canOpenMenu();
    Q_INVOKABLE void choose(qint64 id);
    Q_INVOKABLE void manage();

Q_SIGNALS:
    void changed();

private:
    std::optional<PatientProfile> shownPerson() const;
    QString photoOf(const PatientProfile& person) const;

    QString m_accountName;
    QString m_accountPhoto;
    bool m_orPreferred = false;
};

} // namespace zivazivu
