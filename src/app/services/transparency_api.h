// The impact page's figures, the user's contribution and donations, and the
// managers' editing calls ("/transparency/...", "/donations/...").
#pragma once

#include "models/transparency.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

// What donate sends. An empty donorName or message is left out of the body.
struct DonationRequest {
    // A whole number of cents, so 25.50 is 2550.
    qint64 amountCents = 0;
    QString donorName{};
    QString message{};
    // Sent as it stands, even when empty, so the caller must set it.
    QString method; // "provider" or "bank_transfer"
    bool showPublicly = false;
};

// One entry for adminAddEntry. Designated initializers must follow the order of these fields,
// which is not the order of the JSON keys.
struct LedgerEntry {
    qint64 amountCents = 0;
    std::optional<QString> category{};
    QString description{};
    QString kind; // "cost", "disbursement" or "other"
    std::optional<qint64> organizationId{};
    QString proofUrl{};
    QString vendor{};
};

// Name, category and shareWeight are always sent, the other texts only when not empty.
struct NewPartnerOrg {
    QString name;
    QString category;
    QString description{};
    QString website{};
    QString registrationNumber{};
    QString accreditationNote{};
    qint64 shareWeight = 0;
};

struct BankTransferSettings {
    QString beneficiary;
    QString iban;
    QString bank{};
    QString note{};
};

class TransparencyApi {
public:
    // Static calls only; there is no state to construct.
    TransparencyApi() = delete;

    static QCoro::Task<DonationOptions> donationOptions();
    static QCoro::Task<PublicMonth> publicMonth();
    static QCoro::Task<MyImpact> me();
    static QCoro::Task<DonationIntent> donate(DonationRequest donation);
    // The categories as the server gives them.
    static QCoro::Task<std::vector<boost::json::object>> costCategories();
    static QCoro::Task<std::vector<PartnerOrg>> organizations();

    // The admin tasks carry no value: finishing means the answer was an object, and a failure
    // arrives as an exception on awaiting.
    static QCoro::Task<void> adminAddEntry(LedgerEntry entry);
    static QCoro::Task<void> adminAddOrganization(NewPartnerOrg org);
    static QCoro::Task<void> adminSetPolicy(qint64 charitySharePercent, QString note);
    static QCoro::Task<void> adminSetBankTransfer(BankTransferSettings settings);
};

} // namespace zivazivu
