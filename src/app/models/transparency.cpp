/*
 * Turns the server's JSON about donations and impact figures into plain structs, and builds two
 * display strings from them, a category label and a tracking link. The fromJson functions read
 * through the small helpers at the top, which settle what a missing value becomes, so many absent
 * fields end up as 0, empty text or EUR. Larger records contain smaller ones: a MyImpact holds its
 * policy, organizations and payments. Some fields are read and then dropped, since the structs
 * have no place for them.
 */
#include "models/transparency.h"

#include "core/clock.h"
#include "core/deployment_settings.h"
#include "l10n/t.h"
#include "models/json_typed_fields.h"
#include "models/model_list.h"

#include <QUrl>

namespace zivazivu {

namespace {

// The figures' own rules: a number or null (0), a text or null, a currency
// that defaults to EUR, absent nested objects read as empty ones.
qint64 cents(const boost::json::object& map, std::string_view key) {
    // Also serves ids, percentages and user counts, not just money. Callers cannot tell a missing
    // number from a real 0.
    return json::optionalInteger(map, key).value_or(0);
}

QString text(const boost::json::object& map, std::string_view key) {
    return json::optionalString(map, key).value_or(QString());
}

QString currencyOf(const boost::json::object& map) {
    const QString value = text(map, "currency");
    // An empty text counts as missing here, so it becomes EUR as well.
    return value.isEmpty() ? QStringLiteral("EUR") : value;
}

const boost::json::object& nested(const boost::json::object& map, std::string_view key) {
    // Static because a reference to it is returned. When the key is found, the result points into
    // map instead and is valid only as long as map is, so use it at once or copy from it.
    static const boost::json::object empty;
    const json::Object* object = json::optionalObject(map, key);
    return object ? *object : empty;
}

std::optional<QDateTime> isoOrNone(const boost::json::object& map, std::string_view key) {
    const std::optional<QString> value = json::optionalString(map, key);
    // None covers both an absent text and one that the parser yields no time for.
    return value ? json::parseIsoPlain(*value) : std::nullopt;
}

} // namespace

DonationOptions DonationOptions::fromJson(const boost::json::object& map) {
    DonationOptions options;
    // The two flags default in opposite directions: donations count as enabled unless the server
    // says otherwise, bank transfer as unavailable unless it says so.
    options.enabled = json::optionalBool(map, "enabled").value_or(true);
    options.currency = currencyOf(map);
    options.suggestedCents = json::integers(map, "suggested_cents");
    options.minCents = cents(map, "min_cents");
    options.bankTransferAvailable =
        json::optionalBool(map, "bank_transfer_available").value_or(false);
    options.provider = json::optionalString(map, "provider");
    return options;
}

PartnerOrg PartnerOrg::fromJson(const boost::json::object& map) {
    PartnerOrg org;
    org.id = cents(map, "id");
    org.name = text(map, "name");
    org.category = text(map, "category");
    org.active = json::optionalBool(map, "active").value_or(true);
    // The key's presence decides, not its amount: "cents" of 0 beside "allocated_cents" of 500
    // gives 0, and 500 is used only when "cents" is missing.
    org.allocatedCents =
        json::member(map, "cents") ? cents(map, "cents") : cents(map, "allocated_cents");
    org.disbursedCents = cents(map, "disbursed_cents");
    // The results go nowhere, but a read that throws here still ends fromJson.
    for (std::string_view dropped : {"slug", "description", "website"})
        (void)json::optionalString(map, dropped);
    (void)cents(map, "share_weight");
    return org;
}

QString PartnerOrg::categoryLabel() const {
    const auto t = T();
    // Exact, case-sensitive comparison with the server's words; an empty category also gets the
    // general label at the end.
    if (category == u"medical_center")
        return t->ipCentruMedical();
    if (category == u"mission")
        return t->ipMisiuneDeAjutorare();
    if (category == u"investment")
        return t->ipInvestitieMedicala();
    if (category == u"ngo")
        return t->ipOng();
    return t->ipOrganizatie();
}

PublicMonth PublicMonth::fromJson(const boost::json::object& map) {
    PublicMonth month;
    // The month's figures sit in this inner object, while currency, users and snapshot come from
    // the outer one. Without it the read goes on over an empty object and the figures become 0.
    const boost::json::object& current = nested(map, "current_month");
    month.period = text(current, "period");
    month.currency = currencyOf(map);
    month.charitySharePercent = cents(current, "charity_share_percent");
    month.revenueCents = cents(nested(current, "revenue"), "total_cents");
    month.costsCents = cents(nested(current, "costs"), "total_cents");
    month.charityPoolCents = cents(current, "charity_pool_cents");
    month.disbursedCents = cents(current, "disbursed_cents");
    month.organizations =
        json::listOf<PartnerOrg>(current, "organizations", json::NonObjects::Skip);
    month.totalUsers = cents(nested(map, "users"), "total_users");
    month.publishedAt = isoOrNone(nested(map, "snapshot"), "published_at");
    (void)cents(current, "pending_cents");
    (void)cents(nested(map, "all_time"), "disbursed_cents");
    (void)json::optionalString(map, "last_updated");
    return month;
}

AllocationPolicy AllocationPolicy::fromJson(const boost::json::object& map) {
    (void)json::optionalString(map, "note");
    (void)json::optionalString(map, "effective_from");
    AllocationPolicy policy;
    policy.charitySharePercent = cents(map, "charity_share_percent");
    return policy;
}

MyPayment MyPayment::fromJson(const boost::json::object& map) {
    MyPayment payment;
    payment.kind = text(map, "kind");
    payment.label = text(map, "label");
    payment.amountCents = cents(map, "amount_cents");
    // A payment without a readable time is stamped with the current local time, so reading the
    // same JSON twice can give different values.
    payment.occurredAt =
        isoOrNone(map, "occurred_at").value_or(Clock::instance().now().toLocalTime());
    payment.charitySharePercent = cents(map, "charity_share_percent");
    payment.charityCents = cents(map, "charity_cents");
    payment.operationsCents = cents(map, "operations_cents");
    payment.disbursedCents = cents(map, "disbursed_cents");
    (void)cents(map, "id");
    (void)json::optionalString(map, "period");
    (void)json::listOf<PartnerOrg>(map, "organizations", json::NonObjects::Skip);
    return payment;
}

MyImpact MyImpact::fromJson(const boost::json::object& map) {
    MyImpact impact;
    impact.currency = currencyOf(map);
    // An absent policy is read from the empty object, giving a share of 0.
    impact.policy = AllocationPolicy::fromJson(nested(map, "policy"));
    impact.totalPaidCents = cents(map, "total_paid_cents");
    impact.charityCents = cents(map, "charity_cents");
    impact.operationsCents = cents(map, "operations_cents");
    impact.disbursedCents = cents(map, "disbursed_cents");
    impact.organizations = json::listOf<PartnerOrg>(map, "organizations", json::NonObjects::Skip);
    impact.payments = json::listOf<MyPayment>(map, "payments", json::NonObjects::Skip);
    impact.canManage = json::optionalBool(map, "can_manage").value_or(false);
    return impact;
}

DonationIntent DonationIntent::fromJson(const boost::json::object& map) {
    DonationIntent intent;
    intent.publicId = text(map, "public_id");
    intent.amountCents = cents(map, "amount_cents");
    // Not currencyOf: an intent without a currency keeps an empty text rather than EUR.
    intent.currency = text(map, "currency");
    (void)json::optionalString(map, "status");
    (void)json::optionalString(map, "method");
    const boost::json::object& instructions = nested(map, "instructions");
    intent.reference = text(instructions, "reference");
    // The details are copied whole, so the intent does not depend on the parsed document staying
    // alive.
    if (const json::Object* transfer = json::optionalObject(instructions, "bank_transfer"))
        intent.bankTransfer = *transfer;
    intent.checkoutUrl = json::optionalString(nested(instructions, "provider"), "checkout_url");
    (void)json::optionalBool(instructions, "pending_setup");
    return intent;
}

QString DonationIntent::trackingUrl() const {
    // Percent-encoding keeps characters such as & or # in the id from ending the query value:
    // "a&b" becomes "a%26b". Its output is plain ASCII, so fromLatin1 loses nothing.
    return joinUrl(DeploymentSettings::instance().webSite, QStringLiteral("/doneaza")).toString() +
           QStringLiteral("?d=") + QString::fromLatin1(QUrl::toPercentEncoding(publicId));
}

} // namespace zivazivu
