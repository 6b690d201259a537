// The active person's emergency card as a rescuer sees it, what it shows,
// its link and how often it was opened. One change at a time; an answer to
// a request begun before another one's never replaces that one's card, so a
// reload begun before a link change cannot bring the dead link back.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class EmergencyCardScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error" or "shown".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // While a read of the card is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // {name, age, bloodShown, bloodLabel, fields: [{key, label, value,
    // present, action}], link, caption, bigTitle, contact: [name, relation,
    // phone], switches: [{key, label, on}]}
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)
    // The active person, whose blood type the card's editor stores:
    // {id, primary, firstName, bloodType}; null without one.
    Q_PROPERTY(QVariant person READ person NOTIFY changed)
public:
    explicit EmergencyCardScreenState(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    Q_INVOKABLE void toggle(const QString& key, bool on);
    Q_INVOKABLE void saveContact(const QString& name, const QString& relation,
                                 const QString& phone);
    // After the user confirmed.
    Q_INVOKABLE void rotate();
    // The link exactly as received; nothing without one.
    Q_INVOKABLE void copyLink();

    // The side of the card's code and of the large page's for a width.
    Q_INVOKABLE static double cardQrSide(double width);
    Q_INVOKABLE static double bigQrSide(double width);

    QString status() const;
    bool busy() const { return m_busy; }
    bool refreshing() const { return m_reads > 0; }
    QVariantMap card() const;
    QVariant person() const;

    // Test seam: the card as if the server had sent it.
    void setCardForTesting(boost::json::object card);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch(quint64 request);
    QCoro::Task<void> send(boost::json::object change);
    QCoro::Task<void> renew(quint64 request);
    bool apply(quint64 request, boost::json::object card);

    std::optional<boost::json::object> m_card;
    std::optional<int> m_views;
    bool m_loadError = false;
    bool m_busy = false;
    int m_reads = 0;
    quint64 m_issued = 0;
    quint64 m_applied = 0;
};

// Whether a refused change names the fields it refused: a body whose
// "detail" is a non-empty array.
bool namesRefusedFields(std::exception_ptr failure);

} // namespace zivazivu
