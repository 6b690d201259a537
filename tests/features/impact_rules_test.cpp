// The impact page's money, months and typed amounts, and the managers'
// writes as the server receives them.
#include "core/deployment_settings.h"
#include "core/url_launcher.h"
#include "features/impact/admin_panel_state.h"
#include "features/impact/donation_sheet_state.h"
#include "features/impact/impact_format.h"
#include "features/impact/impact_page_state.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "support/scoped_time_zone.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

TEST(FormatMoney, WritesWholeUnitsWithoutDecimalsInEachLocale) {
    const struct {
        const char* tag;
        qint64 cents;
        const char16_t* text;
    } cases[] = {
        {"ro_RO", 1999, u"19,99\u00a0EUR"}, {"ro_RO", 2000, u"20\u00a0EUR"},
        {"ro_RO", 1050, u"10,50\u00a0EUR"}, {"en", 1999, u"EUR\u00a019.99"},
        {"en", 2000, u"EUR\u00a020"},       {"en", 1050, u"EUR\u00a010.50"},
        {"de", 1999, u"19,99\u00a0EUR"},    {"de", 2000, u"20\u00a0EUR"},
        {"de", 1050, u"10,50\u00a0EUR"},    {"ja", 1999, u"EUR\u00a019.99"},
        {"ja", 2000, u"EUR\u00a020"},       {"ja", 1050, u"EUR\u00a010.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.cents));
        EXPECT_EQ(formatMoney(c.cents, QStringLiteral("EUR"), QString::fromLatin1(c.tag)),
                  QString::fromUtf16(c.text));
    }
}

// Amounts and currencies outside the usual range still have to give a text. The minus sign goes
// before the currency, not between it and the digits.
TEST(FormatMoney, NeverFailsOnOddInput) {
    EXPECT_EQ(formatMoney(-1050, QStringLiteral("EUR"), QStringLiteral("en")),
              QStringLiteral("-EUR\u00a010.50"));
    // The largest qint64, 9223372036854775807 cents, must keep its last digits. A double holds
    // about sixteen significant digits, so a detour through floating point would change the end of
    // this text.
    EXPECT_EQ(formatMoney(std::numeric_limits<qint64>::max(), QStringLiteral("EUR"),
                          QStringLiteral("en")),
              QStringLiteral("EUR\u00a092,233,720,368,547,758.07"));
    // The smallest qint64 has no positive counterpart, so taking its absolute value in the same
    // type would overflow. The exact text is left open here; it just must not be empty.
    EXPECT_FALSE(formatMoney(std::numeric_limits<qint64>::min(), QStringLiteral("RON"),
                             QStringLiteral("ro_RO"))
                     .isEmpty());
    // A currency that is not a plain letter code is written after the number as it stands, even in
    // English, where EUR goes in front. With no currency at all the number stands alone, with no
    // space left behind.
    EXPECT_EQ(formatMoney(500, QStringLiteral("€uro"), QStringLiteral("en")),
              QStringLiteral("5 €uro"));
    EXPECT_EQ(formatMoney(500, QString(), QStringLiteral("en")), QStringLiteral("5"));
}

// Two kinds of odd input part ways here. With a usable year and two parts, the month is brought
// into range: 13 becomes December and xx becomes January. Without that shape (no dash, three
// parts, a year that is not a number or is 0) the text comes back unchanged, and empty stays
// empty.
TEST(MonthLabel, NamesTheMonthOrLeavesTheTextAsItIs) {
    const struct {
        const char* period;
        const char* text;
    } cases[] = {
        {"2025-03", "March 2025"},   {"2025-13", "December 2025"},
        {"2025-xx", "January 2025"}, {"", ""},
        {"202503", "202503"},        {"2025-03-01", "2025-03-01"},
        {"abcd-03", "abcd-03"},      {"0-03", "0-03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(monthLabel(QString::fromUtf8(c.period), QStringLiteral("en")),
                  QString::fromUtf8(c.text));
    }
    // The order of month and year belongs to the language as well as the month's name: Hungarian
    // and Japanese put the year first, so the label cannot be a translated name with the year
    // appended.
    const struct {
        const char* tag;
        const char* text;
    } languages[] = {{"ro_RO", "martie 2025"},
                     {"de", "März 2025"},
                     {"hu", "2025. március"},
                     {"ja", "2025年3月"},
                     {"ar", "مارس 2025"}};
    for (const auto& c : languages)
        EXPECT_EQ(monthLabel(QStringLiteral("2025-03"), QString::fromLatin1(c.tag)),
                  QString::fromUtf8(c.text))
            << c.tag;
}

// Either a comma or a point may mark the decimals, but not both, so "1,000.50" is refused instead
// of guessed at. One side of the mark may be empty: ".5" gives 50 and "3." gives 300, while "."
// alone gives nothing. Half a cent rounds up, so "0.005" gives 1. Nine whole digits are accepted
// and 1000000000 is not. Signs, exponents and digits of other scripts are refused, though a
// general number parser might take them.
TEST(AmountReader, ReadsOnlyPlainDecimals) {
    const struct {
        const char* text;
        std::optional<qint64> cents;
    } cases[] = {
        {"42,50", 4250},
        {"42.50", 4250},
        {"12,5", 1250},
        {"0", 0},
        {" 7 ", 700},
        {".5", 50},
        {"3.", 300},
        {"0.005", 1},
        {"999999999.99", 99999999999},
        {"1000000000", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"1e3", std::nullopt},
        {"Infinity", std::nullopt},
        {"NaN", std::nullopt},
        {"1,000.50", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readAmountCents(QString::fromUtf8(c.text)), c.cents);
    }
    // A whole number too large for 32 bits gives no value instead of a wrapped one.
    EXPECT_EQ(readWholeNumber(QStringLiteral("99999999999")), std::nullopt);
    EXPECT_EQ(readWholeNumber(QStringLiteral("-1")), std::nullopt);
    EXPECT_EQ(readWholeNumber(QStringLiteral("3")), 3);
}

// Fixture for the panel's writes. Both lists are answered from the start, so a test that builds
// its own panel without expectWrite() has them too.
class AdminWrites : public AppServerTest {
protected:
    AdminWrites() {
        answer("GET", "/transparency/organizations", "[]");
        answer("GET", "/transparency/cost-categories", "[]");
    }

    // One submit; its request, or none when the editor's check refused it.
    void expectWrite(const char* name, const std::function<bool(AdminPanelState&)>& submit,
                     const char* method, const char* path, const char* body) {
        // A null body stands for a submit that the panel must refuse by itself. The same helper
        // thus covers both outcomes, and each call starts with a new panel and a reset server, so
        // no case sees the requests of the one before.
        SCOPED_TRACE(name);
        server.reset();
        answer("GET", "/transparency/organizations", "[]");
        answer("GET", "/transparency/cost-categories", "[]");
        answer(method, QString::fromLatin1(path), "{}");
        AdminPanelState panel;
        // The spy has to exist before the submit, or a signal sent early would be missed and the
        // wait below would run out.
        QSignalSpy written(&panel, &AdminPanelState::written);
        const bool sent = submit(panel);
        EXPECT_EQ(sent, body != nullptr);
        // A refusal is decided before anything is sent, so there is no signal to wait for: submit
        // returns false and the server has seen no request, not even for the lists.
        if (!body) {
            EXPECT_TRUE(server.requests().empty());
            return;
        }
        ASSERT_TRUE(written.wait(5000));
        EXPECT_TRUE(written[0][0].toBool());
        // Picking requests by method and path leaves out any reading of the lists around the
        // write. Exactly one must remain, so a doubled submit fails here.
        const std::vector<RecordedRequest> writes =
            server.requestsTo(method, QString::fromLatin1(path));
        ASSERT_EQ(writes.size(), 1u);
        // The body is compared as text, so the order of the keys and the absence of unused ones
        // are part of what is checked.
        EXPECT_EQ(writes[0].body, body);
    }
};

TEST_F(AdminWrites, EachEditorSendsItsOwnBody) {
    const char* entries = "/transparency/admin/entries";
    // An empty category on a cost is sent as "other". "42,50" becomes 4250, the vendor loses its
    // outer spaces, and the empty description and organisation 0 are left out of the body.
    expectWrite(
        "a cost with no category",
        [](AdminPanelState& p) {
            return p.addEntry("cost_service", "", 0, "42,50", " Gazda SRL ", "",
                              "https://f.test/1");
        },
        "POST", entries,
        R"({"kind":"cost_service","amount_cents":4250,"category":"other",)"
        R"("vendor":"Gazda SRL","proof_url":"https://f.test/1"})");
    // Organisation 7 is passed along with a cost, as when the kind was changed after choosing it.
    // The kind decides which fields are sent, so organization_id must not appear.
    expectWrite(
        "a transfer then a cost keeps no organisation",
        [](AdminPanelState& p) {
            return p.addEntry("cost_other", "hosting", 7, "42.50", "", " note ", "");
        },
        "POST", entries,
        R"({"kind":"cost_other","amount_cents":4250,"category":"hosting",)"
        R"("description":"note"})");
    // The reverse of the case above: a disbursement sends its organisation and drops the category
    // and vendor that were passed with it.
    expectWrite(
        "a transfer to an organisation",
        [](AdminPanelState& p) {
            return p.addEntry("disbursement", "x", 7, "100", "vendor", "", "");
        },
        "POST", entries, R"({"kind":"disbursement","amount_cents":10000,"organization_id":7})");
    expectWrite(
        "income has no category",
        [](AdminPanelState& p) {
            return p.addEntry("revenue_donation", "hosting", 0, "5", "", "", "");
        },
        "POST", entries, R"({"kind":"revenue_donation","amount_cents":500})");
    // "0" is a readable amount, yet an entry of nothing is refused. The other three are refused
    // because readAmountCents() gives no value for them.
    for (const char* amount : {"0", "-3", "1e3", "Infinity"})
        expectWrite(
            amount,
            [amount](AdminPanelState& p) {
                return p.addEntry("cost_service", "", 0, amount, "", "", "");
            },
            "POST", entries, nullptr);

    const char* orgs = "/transparency/admin/organizations";
    // An empty weight counts as 1. The country is not among the arguments, yet RO is in the body,
    // and the four empty texts are left out.
    expectWrite(
        "an organisation with an empty weight",
        [](AdminPanelState& p) {
            return p.addOrganization(" Asociația Zâmbet ", "ngo", "", "", "", "", "");
        },
        "POST", orgs,
        R"({"name":"Asociația Zâmbet","category":"ngo","country":"RO","share_weight":1})");
    // All the texts after the category are strings, so a swapped pair would still compile. This
    // case gives each a different value and so fixes the order: registration number, website,
    // description, accreditation note, weight.
    expectWrite(
        "an organisation of weight 3",
        [](AdminPanelState& p) {
            return p.addOrganization("Misiunea", "mission", "RO123", "https://m.test", "d", "a",
                                     "3");
        },
        "POST", orgs,
        R"({"name":"Misiunea","category":"mission","description":"d",)"
        R"("website":"https://m.test","registration_number":"RO123",)"
        R"("accreditation_note":"a","country":"RO","share_weight":3})");
    // The name has three characters as typed but one once trimmed, and it is the trimmed name that
    // must be long enough.
    expectWrite(
        "a name too short",
        [](AdminPanelState& p) { return p.addOrganization(" A ", "ngo", "", "", "", "", "1"); },
        "POST", orgs, nullptr);

    const char* policy = "/transparency/admin/policy";
    // 100 is the highest share accepted, as the next case shows with 101. A note of spaces counts
    // as empty and is not sent.
    expectWrite(
        "a share of 100", [](AdminPanelState& p) { return p.setPolicy("100", "  "); }, "POST",
        policy, R"({"charity_share_percent":100})");
    expectWrite(
        "a share of 101", [](AdminPanelState& p) { return p.setPolicy("101", "x"); }, "POST",
        policy, nullptr);
    // 4294967396 is 2^32 + 100. Cut down to 32 bits it would become 100, a valid share, so the
    // range has to be checked before any narrowing.
    expectWrite(
        "a share past every int", [](AdminPanelState& p) { return p.setPolicy("4294967396", "x"); },
        "POST", policy, nullptr);

    const char* bank = "/transparency/admin/settings/donations";
    // The beneficiary is sent even when empty, unlike the two empty texts at the end, which are
    // left out. The IBAN is trimmed first.
    expectWrite(
        "the donations account",
        [](AdminPanelState& p) {
            return p.setBankTransfer("", " RO49AAAA1B31007593840000 ", "", "");
        },
        "PUT", bank,
        R"({"value":{"bank_transfer":{"beneficiary":"","iban":"RO49AAAA1B31007593840000"}},)"
        R"("public":true})");
    // The other fields are filled in, so the short IBAN is the one thing that can cause the
    // refusal.
    expectWrite(
        "an IBAN of nine characters",
        [](AdminPanelState& p) { return p.setBankTransfer("B", " RO49AAAA1 ", "Banca", "n"); },
        "PUT", bank, nullptr);
}

// setPolicy() returning true means that the request left, not that it was accepted. The server's
// refusal arrives later, as a false in the written signal, with a notice for the user and busy()
// cleared so that another try is possible. published must stay silent.
TEST_F(AdminWrites, ARefusedWriteSaysSoAndKeepsTheEditorOpen) {
    answer("POST", "/transparency/admin/policy", R"({"error":"forbidden"})", 403);
    AdminPanelState panel;
    QSignalSpy written(&panel, &AdminPanelState::written);
    QSignalSpy published(&panel, &AdminPanelState::published);
    ASSERT_TRUE(panel.setPolicy("20", ""));
    ASSERT_TRUE(written.wait(5000));
    EXPECT_FALSE(written[0][0].toBool());
    EXPECT_TRUE(published.isEmpty());
    EXPECT_FALSE(panel.busy());
    EXPECT_FALSE(panel.notice().isEmpty());
}

// The settings are copied, changed and set again as a whole, so everything but the checkout hosts
// keeps its value. pay.test becomes the one host a payment page may have.
class Donations : public AppServerTest {
protected:
    Donations() {
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.checkoutHosts = {u"pay.test"_s};
        DeploymentSettings::setInstance(settings);
    }

    // The address is placed between the quotes of the JSON unescaped, so it must hold no quote or
    // backslash.
    void answerCheckout(const QByteArray& url) {
        answer("POST", "/donations/intents",
               R"({"public_id":"abc","amount_cents":1250,"currency":"EUR","instructions":)"
               R"({"reference":"ZVZ-1","provider":{"checkout_url":")" +
                   url + R"("}}})");
    }
};

// begin() starts with 2500 chosen from the default options. Typed text replaces the amount only if
// it reads as more than zero, so "0" and "abc" leave the earlier 1250 in place.
TEST_F(Donations, TheSheetChoosesSendsOnceAndShowsTheNextStep) {
    DonationSheetState sheet;
    sheet.begin(QVariant::fromValue(ImpactPageState::defaultOptions()));
    EXPECT_EQ(sheet.amount(), 2500);
    sheet.setCustom("12,5");
    EXPECT_EQ(sheet.amount(), 1250);
    for (const char* ignored : {"0", "abc", "-4", "1e2"}) {
        sheet.setCustom(ignored);
        EXPECT_EQ(sheet.amount(), 1250) << ignored;
    }
    // 1.5 is readable and sets 150 cents, but submit() finds it unacceptable: it leaves an error
    // and sends nothing. The check belongs to submitting, not to typing.
    sheet.setCustom("1.5");
    sheet.submit();
    EXPECT_FALSE(sheet.error().isEmpty());
    EXPECT_TRUE(server.requests().empty());

    answer(
        "POST", "/donations/intents",
        R"({"public_id":"abc","amount_cents":1250,"currency":"EUR","instructions":{"reference":"ZVZ-1",)"
        R"("provider":{"checkout_url":"https://pay.test/c"},"bank_transfer":{"iban":"RO49"}}})");
    sheet.setCustom("12,50");
    sheet.setName("   ");
    sheet.setMessage(" Mulțumim ");
    sheet.submit();
    // The second submit comes while the first is still waiting for its answer and must be ignored,
    // or the donation would be registered twice. The count of one below proves it.
    sheet.submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.registered(); }, 5000));
    ASSERT_EQ(server.requests().size(), 1u);
    // A name made of spaces is left out and the message is trimmed.
    EXPECT_EQ(
        last().body,
        R"({"amount_cents":1250,"message":"Mulțumim","show_publicly":false,"method":"bank_transfer"})");
    // The answer offers both a checkout and a bank transfer. The checkout wins, so the bank's rows
    // stay empty although an IBAN was received.
    const QVariantMap result = sheet.result().toMap();
    EXPECT_TRUE(result["checkout"].toBool());
    EXPECT_FALSE(result["bank"].toBool());
    EXPECT_TRUE(result["rows"].toList().isEmpty());
}

TEST_F(Donations, APaymentPageOffTheAllowedHostsIsRefusedWithAMessage) {
    QList<QUrl> opened;
    UrlLauncher::setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    // Each address resembles the allowed one but differs in one way: pay.test merely begins a
    // longer host, the scheme is http, or pay.test is the user name before the @ and the real host
    // is elsewhere.org. Comparing prefixes would let some of them through.
    for (const QByteArray& url :
         {QByteArray("https://pay.test.elsewhere.org/c"), QByteArray("http://pay.test/c"),
          QByteArray("https://pay.test@elsewhere.org/c")}) {
        DonationSheetState sheet;
        sheet.begin(QVariant::fromValue(ImpactPageState::defaultOptions()));
        answerCheckout(url);
        sheet.submit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.busy(); }, 5000));
        EXPECT_FALSE(sheet.registered()) << url.constData();
        EXPECT_EQ(sheet.error(), T()->ipPaginaDePlataNecunoscuta()) << url.constData();
        // Asking to open after a refusal must do nothing; the final comparison of opened would
        // show an extra address otherwise.
        sheet.openCheckout();
    }
    DonationSheetState sheet;
    sheet.begin(QVariant::fromValue(ImpactPageState::defaultOptions()));
    answerCheckout("https://pay.test/c");
    sheet.submit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.registered(); }, 5000));
    sheet.openCheckout();
    // The opener is shared and holds a reference to the local list, so it is taken away before
    // that list ends.
    UrlLauncher::setOpener(nullptr);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://pay.test/c"_s)});
}

// Closing the sheet ends it: an intent still on its way when the sheet is
// opened again keeps the new one from sending, and its answer is dropped.
TEST_F(Donations, AReopenedSheetSendsNothingWhileTheFirstIntentTravels) {
    constexpr const char* kIntent = R"({"public_id":"abc","amount_cents":2500,"currency":"EUR",)"
                                    R"("instructions":{"reference":"ZVZ-1"}})";
    const QVariant options = QVariant::fromValue(ImpactPageState::defaultOptions());
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the first fails" : "the first is registered");
        server.reset();
        // The delay of 300 ms keeps the first intent unanswered while the sheet is opened again.
        // The queued reply goes to that first request and the plain answer to the one after it.
        zivazivu::testing::FakeReply slow =
            zivazivu::testing::jsonReply(fails ? 500 : 200, kIntent);
        slow.delayBeforeHeaders = std::chrono::milliseconds(300);
        server.enqueueReply("POST", "/donations/intents", slow);
        answer("POST", "/donations/intents", kIntent);
        DonationSheetState sheet;
        sheet.begin(options);
        sheet.submit();
        // The sheet is opened again only after the server has the first request; otherwise the
        // test might not have an intent on its way at all.
        ASSERT_TRUE(server.waitForRequests(1));
        sheet.begin(options);
        EXPECT_TRUE(sheet.busy());
        EXPECT_EQ(sheet.submitLabel(), T()->ipSeInregistreaza());
        sheet.submit();
        // busy() ends when the late answer arrives, whether a success or a failure. Neither may
        // show on the new sheet, so there is no registration and no error.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.busy(); }, 5000));
        EXPECT_FALSE(sheet.registered());
        EXPECT_EQ(sheet.error(), QString());
        EXPECT_EQ(server.requests().size(), 1u);
        // With the first intent settled, the same sheet can send its own, which brings the count
        // to two.
        sheet.submit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.registered(); }, 5000));
        EXPECT_EQ(server.requests().size(), 2u);
    }
}

} // namespace

namespace {

class ImpactFigures : public AppServerTest {
protected:
    // A page load makes three requests. The month 13 in the overview is deliberate, to be read as
    // December, and the options always fail, so what is shown must not depend on them.
    void answerAll(const char* mine, int mineStatus = 200) {
        answer("GET", "/transparency/me", mine, mineStatus);
        answer("GET", "/transparency/overview", R"({"current_month":{"period":"2025-13"}})");
        answer("GET", "/donations/options", "{}", 500);
    }
    // Waiting for the requests alone is not enough, since the answers are still to be handled. The
    // status has to leave "waiting", and events already queued are then processed before the
    // caller looks at the page.
    void loaded(ImpactPageState& page, std::size_t requests) {
        page.load();
        ASSERT_TRUE(server.waitForRequests(requests));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.status() != u"waiting"; }, 5000));
        QCoreApplication::processEvents();
    }
};

// The two parts of the split are kept at 1 or more, so neither vanishes: a share of 0 gives 1 and
// 100, a share of 100 gives 100 and 1, and 250 is first cut to 100. One paid cent is enough to
// count as paid. Of the organisations, A is inactive with nothing and is dropped, B has no active
// field and counts as active, C is inactive but received 5, and the bare 7 is skipped, which
// leaves 2.
TEST_F(ImpactFigures, TheSplitFollowsTheShareAndTheUnpaidSeeTheRule) {
    const struct {
        const char* name;
        const char* mine;
        int share;
        int rest;
        bool paid;
        int orgs;
    } cases[] = {
        {"nothing paid, share 0", R"({"policy":{"charity_share_percent":0}})", 1, 100, false, 0},
        {"share 100", R"({"policy":{"charity_share_percent":100},"total_paid_cents":1})", 100, 1,
         true, 0},
        {"share over 100", R"({"policy":{"charity_share_percent":250},"total_paid_cents":5})", 100,
         1, true, 0},
        {"inactive organisations with nothing are left out",
         R"({"organizations":[{"id":1,"name":"A","active":false,"cents":0},)"
         R"({"id":2,"name":"B","cents":0},{"id":3,"name":"C","active":false,"cents":5}, 7]})",
         1, 100, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        answerAll(c.mine);
        ImpactPageState page;
        loaded(page, 3);
        ASSERT_EQ(page.status(), "shown");
        const QVariantMap split = page.split();
        EXPECT_EQ(split["share"].toInt(), c.share);
        EXPECT_EQ(split["rest"].toInt(), c.rest);
        EXPECT_EQ(split["orgs"].toList().size(), c.orgs);
        EXPECT_EQ(page.hero()["paid"].toBool(), c.paid);
        EXPECT_EQ(page.publicMonth()["title"].toString(),
                  T()->ipSituatiaPublicaP1(monthLabel(QStringLiteral("2025-12"))));
        // The options failed alone: the page keeps the default ones.
        EXPECT_EQ(page.donationOptions().value<DonationOptions>().suggestedCents,
                  (std::vector<qint64>{1000, 2500, 5000, 10000}));
    }
}

// The public month's line and charity tile, and a payment's day, in the
// interface's language, with its own way of writing a date; where the
// figures come from and how many use the app are two sentences, each with
// its own full stop.
TEST_F(ImpactFigures, ThePublicMonthAndThePaymentsSpeakTheInterfacesLanguage) {
    // The published time is 06:00 UTC, which is 08:00 in Bucharest in December. Without a fixed
    // zone the expected texts would depend on the machine.
    const ScopedTimeZone zone("Europe/Bucharest");
    struct Case {
        const char* language;
        const char* published;
        const char* fund;
        const char* payment;
        const char* users;
    };
    for (const Case& c : {
             Case{"ro", "(ultima: 14 dec., 08:00).", "Fond caritabil 10%",
                  "Abonament · 16 februarie 2026", "12.840 de utilizatori înscriși."},
             Case{"de", "(zuletzt: 14. Dez., 08:00).", "Wohltätigkeitsfonds 10%",
                  "Abonament · 16. Februar 2026", "12.840 registrierte Nutzer."},
             Case{"en", "(latest: Dec 14, 08:00).", "Charity fund 10%",
                  "Abonament · February 16, 2026", "12,840 registered users."},
             Case{"ja", "（最終: 12月14日 8:00）。", "慈善基金 10%", "Abonament · 2026年2月16日",
                  "登録ユーザー 12,840人。"},
         }) {
        SCOPED_TRACE(c.language);
        // The language is set before the page loads, so that the texts are made in it. The
        // payment's label comes from the server and stays "Abonament" in each language; just its
        // date changes.
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        server.reset();
        answer("GET", "/transparency/me",
               R"({"payments":[{"kind":"subscription","label":"Abonament",)"
               R"("occurred_at":"2026-02-16T10:00:00Z"}]})");
        answer(
            "GET", "/transparency/overview",
            R"({"current_month":{"period":"2026-12","charity_share_percent":10},)"
            R"("snapshot":{"published_at":"2026-12-14T06:00:00Z"},"users":{"total_users":12840}})");
        answer("GET", "/donations/options", "{}", 500);
        ImpactPageState page;
        loaded(page, 3);
        const QVariantMap month = page.publicMonth();
        EXPECT_TRUE(month["line"].toString().endsWith(QString::fromUtf8(c.published)))
            << month["line"].toString().toStdString();
        EXPECT_EQ(month["users"].toString(), QString::fromUtf8(c.users));
        EXPECT_EQ(month["tiles"].toList()[2].toMap()["label"].toString(),
                  QString::fromUtf8(c.fund));
        ASSERT_EQ(page.payments().size(), 1);
        EXPECT_EQ(page.payments()[0].toMap()["title"].toString(), QString::fromUtf8(c.payment));
    }
    // The locale is shared by the whole process, so it is put back to Romanian for the tests that
    // follow.
    CurrentLocale::set(QLocale(u"ro"_s));
}

// The same page goes through three loads: a failure with nothing to show, a success, then a
// failure with figures already there. Only the first may put the page in "failed".
TEST_F(ImpactFigures, AFailedReloadKeepsTheFiguresAndAFailedFirstLoadOffersRetry) {
    answerAll(R"({"total_paid_cents":0})", 503);
    ImpactPageState page;
    loaded(page, 3);
    EXPECT_EQ(page.status(), "failed");
    EXPECT_EQ(page.error(), T()->ipNuAmPututIncarcaSituatia());

    server.reset();
    answerAll(R"({"total_paid_cents":2000,"charity_cents":200,"currency":"RON"})");
    loaded(page, 3);
    EXPECT_EQ(page.status(), "shown");
    const QString big = page.hero()["big"].toString();

    server.reset();
    answerAll("{}", 500);
    // loaded() is of no use here: the status stays "shown" throughout, so its wait would pass at
    // once. The error text is what tells that this load has ended.
    page.load();
    ASSERT_TRUE(server.waitForRequests(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.error().isEmpty(); }, 5000));
    EXPECT_EQ(page.status(), "shown");
    EXPECT_EQ(page.hero()["big"].toString(), big);
}

} // namespace
