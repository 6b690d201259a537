// The streak corner card's texts, seal and week, read from the card the
// corner holds now; closing reports to the corner once.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class StreakCornerCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cardId READ cardId NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString sealText READ sealText NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    // {letter, day, mark ("done", "missed", "open", "future"), isToday}.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(int lifetime READ lifetime CONSTANT)
public:
    static constexpr int kLifetimeMs = 6000;

    explicit StreakCornerCardState(QObject* parent = nullptr);

    int lifetime() const { return kLifetimeMs; }
    int cardId() const { return m_cardId; }
    QString headline() const { return m_headline; }
    QString message() const { return m_message; }
    QString sealText() const { return m_sealText; }
    bool muted() const { return m_muted; }
    QVariantList days() const { return m_days; }

    // The seal's pop: an elastic overshoot that settles at 1.
    Q_INVOKABLE static double elasticOut(double t);

    // Reads the card the corner holds now.
    Q_INVOKABLE void load();
    // The exit has run; the corner drops the card.
    Q_INVOKABLE void finish();

Q_SIGNALS:
    void changed();

private:
    int m_cardId = 0;
    QString m_headline;
    QString m_message;
    QString m_sealText;
    bool m_muted = false;
    QVariantList m_days;
};

} // namespace zivazivu
