// The donation sheet: the chosen amount, the donor's optional name and
// message, one intent at a time, and what the server says to do next.
// Closing the sheet ends it: the answer to an intent sent before it was
// opened again is dropped, and until that answer came no other intent goes.
#pragma once

#include "models/transparency.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

struct DonationRequest;

class DonationSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    // [{cents, label, selected}]
    Q_PROPERTY(QVariantList pills READ pills NOTIFY changed)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed)
    Q_PROPERTY(QString trackingLabel READ trackingLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool showPublicly READ showPublicly WRITE setShowPublicly NOTIFY changed)
    Q_PROPERTY(bool registered READ registered NOTIFY changed)
    // Once registered: {amount, checkout, bank, text, rows: [{label, value,
    // mono}]}.
    Q_PROPERTY(QVariant result READ result NOTIFY changed)
public:
    explicit DonationSheetState(QObject* parent = nullptr);

    // `options`: the page's DonationOptions.
    Q_INVOKABLE void begin(const QVariant& options);
    Q_INVOKABLE void choose(qint64 cents);
    Q_INVOKABLE void setCustom(const QString& text);
    Q_INVOKABLE void setName(const QString& text) { m_name = text; }
    Q_INVOKABLE void setMessage(const QString& text) { m_message = text; }
    Q_INVOKABLE void submit();
    Q_INVOKABLE void openCheckout() const;
    Q_INVOKABLE void openTracking() const;
    Q_INVOKABLE void copyDetails() const;

    QString currency() const { return m_options.currency; }
    QVariantList pills() const;
    QString submitLabel() const;
    QString trackingLabel() const;
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }
    bool showPublicly() const { return m_showPublicly; }
    void setShowPublicly(bool on);
    bool registered() const { return m_result.has_value(); }
    QVariant result() const;
    qint64 amount() const { return m_amount; }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> send(DonationRequest request, quint64 round);
    QString bankText(std::string_view key) const;

    DonationOptions m_options;
    qint64 m_amount = 1000;
    bool m_customTyped = false;
    QString m_name;
    QString m_message;
    bool m_showPublicly = false;
    bool m_busy = false;
    // An intent is on its way, whichever opening of the sheet sent it.
    bool m_sending = false;
    // Counts the openings of the sheet.
    quint64 m_round = 0;
    QString m_error;
    std::optional<DonationIntent> m_result;
};

} // namespace zivazivu
