// The impact page's figures: the public month, the user's own contribution,
// donation options and intents. Amounts are whole cents of the currency.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct DonationOptions {
    bool enabled = true;
    QString currency = QStringLiteral("EUR");
    std::vector<qint64> suggestedCents;
    qint64 minCents = 0;
    bool bankTransferAvailable = false;
    std::optional<QString> provider; // none: donations go by bank transfer

    static DonationOptions fromJson(const boost::json::object& map);
};

struct PartnerOrg {
    qint64 id = 0;
    QString name;
    QString category;
    bool active = true;
    qint64 allocatedCents = 0;
    qint64 disbursedCents = 0;

    static PartnerOrg fromJson(const boost::json::object& map);
    // The category in the current language; "organization" for one unknown.
    QString categoryLabel() const;
};

struct PublicMonth {
    QString period;
    QString currency = QStringLiteral("EUR");
    qint64 charitySharePercent = 0;
    qint64 revenueCents = 0;
    qint64 costsCents = 0;
    qint64 charityPoolCents = 0;
    qint64 disbursedCents = 0;
    std::vector<PartnerOrg> organizations;
    qint64 totalUsers = 0;
    std::optional<QDateTime> publishedAt;

    static PublicMonth fromJson(const boost::json::object& map);
};

struct AllocationPolicy {
    qint64 charitySharePercent = 0;

    static AllocationPolicy fromJson(const boost::json::object& map);
};

struct MyPayment {
    QString kind;
    QString label;
    qint64 amountCents = 0;
    QDateTime occurredAt;
    qint64 charitySharePercent = 0;
    qint64 charityCents = 0;
    qint64 operationsCents = 0;
    qint64 disbursedCents = 0;

    static MyPayment fromJson(const boost::json::object& map);
};

struct MyImpact {
    QString currency = QStringLiteral("EUR");
    AllocationPolicy policy;
    qint64 totalPaidCents = 0;
    qint64 charityCents = 0;
    qint64 operationsCents = 0;
    qint64 disbursedCents = 0;
    std::vector<PartnerOrg> organizations;
    std::vector<MyPayment> payments;
    bool canManage = false;

    static MyImpact fromJson(const boost::json::object& map);
};

struct DonationIntent {
    QString publicId;
    qint64 amountCents = 0;
    QString currency;
    QString reference;                               // for a bank transfer
    std::optional<boost::json::object> bankTransfer; // the transfer details
    std::optional<QString> checkoutUrl;              // the provider's payment page

    static DonationIntent fromJson(const boost::json::object& map);
    // The public donation page of this donation on the service's web site.
    QString trackingUrl() const;
};

} // namespace zivazivu
