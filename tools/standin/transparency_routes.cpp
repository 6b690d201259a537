/*
 * Serves the transparency figures, accepts donations and records what managers post. Its state
 * lives in the store's "transparency_" collections, which the handlers read and change in place,
 * so an entry posted through the app's router shows up in the totals and list of the site's ledger
 * page. The admin handlers start with managerBody and check the fields they need before changing a
 * total, a list or a setting. A donation is stored as pending by donate and found again by
 * donationPage through its public id.
 */
#include "standin/transparency_routes.h"

#include "standin/json_io.h"

#include <QProcessEnvironment>
#include <QUuid>

namespace zivazivu::standin {

namespace {

// Returns the live value in the store, so writing through the reference changes the stored data. A
// collection that is missing or of another type is replaced by an empty object, which spares
// callers a check of their own.
boost::json::object& storedObject(PersonRecords& records, std::string_view collection) {
    boost::json::value& value = records.store()[collection];
    if (!value.is_object())
        value = boost::json::object();
    return value.as_object();
}

// The same for lists: what callers push here is kept in the store.
boost::json::array& storedArray(PersonRecords& records, std::string_view collection) {
    boost::json::value& value = records.store()[collection];
    if (!value.is_array())
        value = boost::json::array();
    return value.as_array();
}

// A missing total, or one that is not a 64-bit integer, counts as zero: adding 250 to nothing
// gives 250, and adding 500 more gives 750.
void addCents(boost::json::object& object, std::string_view key, qint64 cents) {
    const boost::json::value* old = object.if_contains(key);
    object[key] = (old && old->is_int64() ? old->as_int64() : 0) + cents;
}

// Read anew at each call and empty when the variable is not set, which options turns into a JSON
// null.
QString provider() {
    return QProcessEnvironment::systemEnvironment().value(
        QStringLiteral("ZIVAZIVU_STANDIN_DONATION_PROVIDER"));
}

// Gives a copy of the caller's own figures, looked up by account. An account without a stored
// object gets just "can_manage" false, so the answer is an object in either case.
boost::json::object impactOf(PersonRecords& records, const http::Request& request) {
    const boost::json::value* mine = storedObject(records, "transparency_me")
                                         .if_contains(records.accountOf(request).toStdString());
    return mine && mine->is_object() ? mine->as_object()
                                     : boost::json::object{{"can_manage", false}};
}

void options(http::Exchange& exchange, PersonRecords& records) {
    // The result is not needed, as the options are the same for every account.
    records.accountOf(exchange.request());
    // A copy, so the provider added below goes into the answer and not into the store.
    boost::json::object answer = storedObject(records, "transparency_options");
    const QString name = provider();
    answer["provider"] = name.isEmpty() ? boost::json::value(nullptr) : toJson(name);
    respondJson(exchange, 200, answer);
}

QString hostOf(const http::Request& request) {
    return QString::fromLatin1(request.header("Host").value_or("127.0.0.1"));
}

void donate(http::Exchange& exchange, PersonRecords& records) {
    const http::Request& request = exchange.request();
    records.accountOf(request);
    const boost::json::object body = requestObject(request);
    const boost::json::value* amount = body.if_contains("amount_cents");
    // The least amount is 100 cents, one euro. It must be a JSON integer: 99 is refused, and so is
    // 150.5, which parses as a double.
    if (!amount || !amount->is_int64() || amount->as_int64() < 100)
        throw HttpError(422, {{"error", "amount_too_small"}});
    // Id128 writes the UUID as 32 hex digits without braces or dashes, and the first 12 are kept.
    // The reference is the same id in capitals after "ZVZ-", so donationPage can rebuild it from
    // the id alone.
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    boost::json::object instructions{{"reference", toJson(QStringLiteral("ZVZ-") + id.toUpper())},
                                     {"pending_setup", false}};
    // Any other method, a missing one included, gets a checkout link.
    if (textOf(body, "method") == u"bank_transfer") {
        instructions["bank_transfer"] = storedObject(records, "transparency_bank_transfer");
    } else {
        instructions["provider"] = {
            {"checkout_url", toJson(QStringLiteral("http://") + hostOf(request) +
                                    QStringLiteral("/_standin/checkout/") + id)}};
    }
    // Only the id, amount and status are kept; the method and the instructions exist just in the
    // answer.
    storedArray(records, "transparency_donations")
        .push_back({{"public_id", toJson(id)}, {"amount_cents", *amount}, {"status", "pending"}});
    respondJson(exchange, 201,
                {{"public_id", toJson(id)},
                 {"amount_cents", *amount},
                 {"currency", "EUR"},
                 {"status", "pending"},
                 {"method", toJson(textOf(body, "method"))},
                 {"instructions", std::move(instructions)}});
}

// Only managers of the figures may edit them.
boost::json::object managerBody(http::Exchange& exchange, PersonRecords& records) {
    const boost::json::value* manages =
        impactOf(records, exchange.request()).if_contains("can_manage");
    if (!manages || !manages->is_bool() || !manages->as_bool())
        throw HttpError(403, {{"error", "forbidden"}});
    return requestObject(exchange.request());
}

// Accepts whole cents above zero, so an entry can only raise a total; zero, negative amounts and
// fractions such as 12.5 end in 422.
qint64 centsOf(const boost::json::object& body) {
    const boost::json::value* amount = body.if_contains("amount_cents");
    if (!amount || !amount->is_int64() || amount->as_int64() <= 0)
        throw HttpError(422, {{"error", "invalid_amount"}});
    return amount->as_int64();
}

void addEntry(http::Exchange& exchange, PersonRecords& records) {
    const boost::json::object body = managerBody(exchange, records);
    const qint64 cents = centsOf(body);
    const QString kind = textOf(body, "kind");
    boost::json::object& month =
        objectAt(storedObject(records, "transparency_overview")["current_month"]);
    // Costs and revenue go by prefix, so a kind such as "cost_x" adds to the costs total, while
    // "disbursement" must match exactly. Disbursed cents sit directly on the month, the other two
    // totals in objects of their own.
    if (kind.startsWith(u"cost"))
        addCents(objectAt(month["costs"]), "total_cents", cents);
    else if (kind.startsWith(u"revenue"))
        addCents(objectAt(month["revenue"]), "total_cents", cents);
    else if (kind == u"disbursement")
        addCents(month, "disbursed_cents", cents);
    else
        throw HttpError(422, {{"error", "invalid_kind"}});
    // Reached only with a known kind, so the totals and the list of entries grow together. The
    // whole body is kept, with whatever other fields it carries.
    storedArray(records, "transparency_entries").push_back(body);
    respondJson(exchange, 201, {{"ok", true}});
}

void addOrganization(http::Exchange& exchange, PersonRecords& records) {
    boost::json::object body = managerBody(exchange, records);
    // The trimmed name is only measured; the name is stored as it was sent.
    if (textOf(body, "name").trimmed().size() < 2)
        throw HttpError(422, {{"error", "invalid_name"}});
    boost::json::array& orgs = storedArray(records, "transparency_organizations");
    // The id is the list's size plus one: after three organizations the next gets 4. These four
    // fields overwrite any the body brought, so a new organization starts active with zero
    // amounts.
    body["id"] = qint64(orgs.size() + 1);
    body["active"] = true;
    body["cents"] = 0;
    body["disbursed_cents"] = 0;
    orgs.push_back(body);
    respondJson(exchange, 201, {{"ok", true}});
}

void setPolicy(http::Exchange& exchange, PersonRecords& records) {
    const boost::json::object body = managerBody(exchange, records);
    const boost::json::value* share = body.if_contains("charity_share_percent");
    // Both ends, 0 and 100, are allowed, but only as integers.
    if (!share || !share->is_int64() || share->as_int64() < 0 || share->as_int64() > 100)
        throw HttpError(422, {{"error", "invalid_share"}});
    objectAt(storedObject(
        records, "transparency_overview")["current_month"])["charity_share_percent"] = *share;
    // The share is held twice, in the month's overview and in the policy of each account's
    // figures. Both change here, or "/transparency/me" would disagree with the overview.
    for (auto& [account, impact] : storedObject(records, "transparency_me")) {
        if (impact.is_object())
            objectAt(impact.as_object()["policy"])["charity_share_percent"] = *share;
    }
    respondJson(exchange, 200, {{"ok", true}});
}

void setDonationAccount(http::Exchange& exchange, PersonRecords& records) {
    const boost::json::object body = managerBody(exchange, records);
    const boost::json::value* value = body.if_contains("value");
    const boost::json::value* transfer =
        value && value->is_object() ? value->as_object().if_contains("bank_transfer") : nullptr;
    // The IBAN is tested for length only, at least ten characters.
    if (!transfer || !transfer->is_object() || textOf(transfer->as_object(), "iban").size() < 10)
        throw HttpError(422, {{"error", "invalid_bank_transfer"}});
    // Replaces the stored details as a whole; donate hands them out for the next bank transfer.
    records.store()["transparency_bank_transfer"] = *transfer;
    respondJson(exchange, 200, {{"ok", true}});
}

// Text from the store or the request has to pass through here before it goes into a page, because
// page inserts its body as it is.
QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

void page(http::Exchange& exchange, const QByteArray& title, const QByteArray& body) {
    exchange.respond(200, {{"Content-Type", "text/html; charset=utf-8"}},
                     "<!doctype html><html lang=\"ro\"><meta charset=\"utf-8\"><title>" + title +
                         "</title><body><h1>" + title + "</h1>" + body + "</body></html>");
}

// Writes 12345 as "123,45 EUR" and 5 as "0,05 EUR", the cents padded to two digits. A missing or
// non-integer amount reads "0,00 EUR".
QString centsText(const boost::json::value* cents) {
    const qint64 value = cents && cents->is_int64() ? cents->as_int64() : 0;
    return QString::number(value / 100) + u',' +
           QStringLiteral("%1").arg(value % 100, 2, 10, QChar(u'0')) + QStringLiteral(" EUR");
}

void ledgerPage(http::Exchange& exchange, PersonRecords& records) {
    boost::json::object& month =
        objectAt(storedObject(records, "transparency_overview")["current_month"]);
    QByteArray body = "<p>Luna " + escaped(textOf(month, "period")) + "</p><ul>";
    body += "<li>Venituri: " +
            escaped(centsText(objectAt(month["revenue"]).if_contains("total_cents"))) + "</li>";
    body +=
        "<li>Costuri: " + escaped(centsText(objectAt(month["costs"]).if_contains("total_cents"))) +
        "</li>";
    body +=
        "<li>Virat: " + escaped(centsText(month.if_contains("disbursed_cents"))) + "</li></ul><ol>";
    // Listed in the order of posting, since addEntry appends.
    for (const boost::json::value& entry : storedArray(records, "transparency_entries")) {
        if (entry.is_object())
            body += "<li>" + escaped(textOf(entry.as_object(), "kind")) + ": " +
                    escaped(centsText(entry.as_object().if_contains("amount_cents"))) + "</li>";
    }
    page(exchange, "Transparență", body + "</ol>");
}

// "d" must be the public id itself, without the "ZVZ-" of the reference. An unknown id gets a page
// saying so, still with status 200.
void donationPage(http::Exchange& exchange, PersonRecords& records) {
    const QString id = queryValue(exchange.request(), QStringLiteral("d"));
    for (const boost::json::value& donation : storedArray(records, "transparency_donations")) {
        if (donation.is_object() && textOf(donation.as_object(), "public_id") == id) {
            page(exchange, "Donația ta",
                 "<p>Referința ZVZ-" + escaped(id.toUpper()) + " · " +
                     escaped(centsText(donation.as_object().if_contains("amount_cents"))) +
                     " · în așteptarea viramentului</p>");
            return;
        }
    }
    page(exchange, "Donează", "<p>Nu am găsit donația " + escaped(id) + ".</p>");
}

// Only shows the id from the path; the donation is neither looked up nor changed.
void checkoutPage(http::Exchange& exchange, const PathParams& params) {
    page(exchange, "Plată demo",
         "<p>Pagina de plată a procesatorului pentru donația " +
             escaped(params.value(QStringLiteral("id"))) + ". Aici nu se plătește nimic.</p>");
}

} // namespace

void addTransparencyRoutes(Router& app, Router& site, PersonRecords& records) {
    // Adapts a handler to the router's signature. The records are held by reference and so must
    // outlive both routers; the handler pointer is copied, because `on` has returned by the time a
    // request comes.
    const auto on = [&records](void (*handler)(http::Exchange&, PersonRecords&)) {
        return [&records, handler](http::Exchange& exchange, const PathParams&) {
            handler(exchange, records);
        };
    };
    app.add("GET", QStringLiteral("/donations/options"), on(options));
    for (const auto& [path, collection] :
         {std::pair{"/transparency/overview", "transparency_overview"},
          std::pair{"/transparency/cost-categories", "transparency_cost_categories"},
          std::pair{"/transparency/organizations", "transparency_organizations"}}) {
        // A view of a string literal, so the route can keep it after the loop has ended.
        const std::string_view key = collection;
        app.add("GET", QString::fromLatin1(path),
                [&records, key](http::Exchange& exchange, const PathParams&) {
                    records.accountOf(exchange.request());
                    // A collection that is not in the store is answered with null.
                    const boost::json::value* value = records.store().find(key);
                    respondJson(exchange, 200, value ? *value : boost::json::value(nullptr));
                });
    }
    app.add("GET", QStringLiteral("/transparency/me"),
            [&records](http::Exchange& exchange, const PathParams&) {
                respondJson(exchange, 200, impactOf(records, exchange.request()));
            });
    app.add("POST", QStringLiteral("/donations/intents"), on(donate));
    app.add("POST", QStringLiteral("/transparency/admin/entries"), on(addEntry));
    app.add("POST", QStringLiteral("/transparency/admin/organizations"), on(addOrganization));
    app.add("POST", QStringLiteral("/transparency/admin/policy"), on(setPolicy));
    app.add("PUT", QStringLiteral("/transparency/admin/settings/donations"),
            on(setDonationAccount));
    app.add(
        "GET", QStringLiteral("/_standin/checkout/{id}"),
        [](http::Exchange& exchange, const PathParams& params) { checkoutPage(exchange, params); });
    site.add("GET", QStringLiteral("/transparenta"), on(ledgerPage));
    site.add("GET", QStringLiteral("/doneaza"), on(donationPage));
}

} // namespace zivazivu::standin
