// The care team's pure rules: the contact links, the kind looks, the order
// of saved contacts and the name proposals.
#include "features/careteam/care_contact_actions.h"
#include "features/careteam/care_contact_order.h"
#include "features/careteam/care_suggestions.h"
#include "features/careteam/care_team_actions_bridge.h"
#include "features/careteam/care_team_visuals.h"

#include "core/url_launcher.h"
#include "l10n/t.h"
#include "models/json_reading.h"
#include "state/app_notice.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <functional>

using namespace zivazivu;

namespace {

// Phone, e-mail, organization and address stay unset here; tests that need them fill them in on
// the returned contact.
CareContact contact(qint64 id, const char* kind, const char* name,
                    std::vector<qint64> people = {}) {
    CareContact c;
    c.id = id;
    c.kind = QString::fromUtf8(kind);
    c.name = QString::fromUtf8(name);
    c.profileIds = std::move(people);
    return c;
}

QStringList namesOf(const std::vector<CareContact>& contacts) {
    QStringList names;
    for (const CareContact& c : contacts)
        names.append(c.name);
    return names;
}

// What the system would have been asked to open.
class LauncherSpy {
public:
    // The opener is shared by the whole process and captures this object, so the spy has to stay
    // alive while anything may launch a link. Returning true reports a successful launch without
    // leaving the test.
    LauncherSpy() {
        UrlLauncher::setOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    // Takes the lambda out again, as it would otherwise point at a destroyed spy in the tests that
    // follow.
    ~LauncherSpy() { UrlLauncher::setOpener(nullptr); }
    QList<QUrl> opened;
};

// Spaces, brackets and dashes are dropped, so "+40 (721) 123-456" becomes +40721123456. An empty
// phone still gives a bare "tel:", which UrlLauncher::openContact refuses in a later test.
TEST(CareContactLinks, TelKeepsOnlyDigitsAndPlus) {
    const struct {
        const char* phone;
        const char* uri;
    } cases[] = {
        {"+40 (721) 123-456", "tel:+40721123456"},
        {"0722 123 456", "tel:0722123456"},
        {"+40 21 310 2030 int. 4", "tel:+402131020304"},
        {"", "tel:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        EXPECT_EQ(telUri(QString::fromUtf8(c.phone)).toString(QUrl::FullyEncoded), c.uri);
    }
}

// The characters that would start a query or a fragment are percent-encoded, so text in the e-mail
// field cannot add a subject or a body to the message. A literal percent sign becomes %25, which
// keeps it from being read as the start of an escape.
TEST(CareContactLinks, MailtoEncodesTheAddressAsItsPathOnly) {
    const struct {
        const char* email;
        const char* uri;
    } cases[] = {
        {"cabinet@ionescu-med.test", "mailto:cabinet@ionescu-med.test"},
        {"a@b.test?subject=x&body=y", "mailto:a@b.test%3Fsubject%3Dx%26body%3Dy"},
        {"a#b@c.test", "mailto:a%23b@c.test"},
        {"a b%@c.test", "mailto:a%20b%25@c.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        const QUrl uri = mailtoUri(QString::fromUtf8(c.email));
        EXPECT_EQ(uri.toString(QUrl::FullyEncoded), c.uri);
        EXPECT_FALSE(uri.hasQuery());
        EXPECT_FALSE(uri.hasFragment());
    }
}

TEST(CareContactLinks, EachActionOpensItsTargetOrNothing) {
    CareContact full = contact(1, "clinic", "Clinica");
    full.phone = QStringLiteral("+40 (721) 123-456");
    full.email = QStringLiteral("a@b.test");
    full.organization = QStringLiteral("Clinica Sud");
    full.address = QStringLiteral("Str. Mare 1 & 2");
    // A blank organization must not leave a stray comma in the search: the query holds the address
    // alone.
    CareContact addressOnly = contact(2, "clinic", "C");
    addressOnly.organization = QStringLiteral("   ");
    addressOnly.address = QStringLiteral("Str. Mare 1");
    // "(-)" is not empty but has no digit left after filtering, so it must count as no phone. With
    // no e-mail, a blank organization and no address, all three actions return false.
    CareContact noDigits = contact(3, "clinic", "C");
    noDigits.phone = QStringLiteral("(-)");
    noDigits.organization = QStringLiteral(" ");

    LauncherSpy spy;
    EXPECT_TRUE(callContact(full));
    EXPECT_TRUE(emailContact(full));
    EXPECT_TRUE(openContactInMaps(full));
    EXPECT_TRUE(openContactInMaps(addressOnly));
    EXPECT_FALSE(callContact(noDigits));
    EXPECT_FALSE(emailContact(noDigits));
    EXPECT_FALSE(openContactInMaps(noDigits));
    // Seven calls were made and four had a target, so the refused ones never reached the opener.
    // The assertion also guards the indexing below.
    ASSERT_EQ(spy.opened.size(), 4);
    EXPECT_EQ(spy.opened[0].toString(QUrl::FullyEncoded), "tel:+40721123456");
    EXPECT_EQ(spy.opened[1].toString(QUrl::FullyEncoded), "mailto:a@b.test");
    // Organization and address are joined with a comma and encoded as one value. A raw "&" in
    // "Mare 1 & 2" would end the q parameter there and lose the rest of the address. The contact's
    // name is not part of the search.
    EXPECT_EQ(spy.opened[2].toString(QUrl::FullyEncoded),
              "https://maps.apple.com/?q=Clinica%20Sud%2C%20Str.%20Mare%201%20%26%202");
    EXPECT_EQ(spy.opened[3].toString(QUrl::FullyEncoded),
              "https://maps.apple.com/?q=Str.%20Mare%201");
}

// Besides foreign schemes, the entry turns down a "tel:" without a number and a mailto with a host
// part. The empty spy shows that the refusal happens before the opener is asked.
TEST(CareContactLinks, TheContactEntryRefusesEveryOtherScheme) {
    LauncherSpy spy;
    for (const char* url :
         {"https://example.test/", "file:///etc/passwd", "tel:", "sms:123", "mailto://host/x"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(UrlLauncher::openContact(QUrl(QString::fromUtf8(url))));
    }
    EXPECT_TRUE(spy.opened.isEmpty());
}

// A desktop with no program for calls, mail or maps: the card's buttons say
// so rather than doing nothing.
TEST(CareContactActions, SayWhatTheDesktopCouldNotOpen) {
    CareContact full = contact(1, "clinic", "C");
    full.phone = QStringLiteral("+40 721 123 456");
    full.email = QStringLiteral("a@b.test");
    full.address = QStringLiteral("Str. Mare 1");
    // The actions take the contact wrapped in a QVariant and unpack it themselves, so one card
    // serves all three cases.
    const QVariant card = QVariant::fromValue(full);
    CareContactActions actions;
    struct Case {
        const char* what;
        std::function<bool()> act;
        QString failure;
    };
    const Case cases[] = {
        {"call", [&] { return actions.call(card); }, T()->ctsNuSePoateSuna()},
        {"write", [&] { return actions.write(card); }, T()->ctsNuSePoateScrie()},
        {"map", [&] { return actions.showOnMap(card); }, T()->asNuSAPututDeschide()},
    };
    // Each action runs against a desktop that refuses and one that accepts. A refusal must return
    // false and raise exactly one notice with the text for that action; success returns true and
    // stays silent.
    for (const bool desktopOpens : {false, true}) {
        UrlLauncher::setOpener([desktopOpens](const QUrl&) { return desktopOpens; });
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // AppNotice is a shared instance, so a new spy for each case keeps the notices of
            // earlier actions out of the count.
            QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
            EXPECT_EQ(c.act(), desktopOpens);
            ASSERT_EQ(notices.count(), desktopOpens ? 0 : 1);
            if (!desktopOpens) {
                EXPECT_EQ(notices[0][0].toString(), c.failure);
            }
        }
    }
    // The stub opener would otherwise stay installed for the rest of the process.
    UrlLauncher::setOpener(nullptr);
}

TEST(CareKindLooks, EachKindHasItsColourAndUnknownOnesLookLikeOther) {
    const struct {
        const char* kind;
        // The value is 0xAARRGGBB, and the leading FF makes the colour fully opaque. "nurse" and
        // the empty kind must give the same value as "other".
        QRgb color;
    } cases[] = {
        {"family_doctor", 0xFF3B5BDB}, {"pediatrician", 0xFF0D9488},
        {"specialist", 0xFF7C3AED},    {"dentist", 0xFF0891B2},
        {"clinic", 0xFFE11D48},        {"hospital", 0xFFDB2777},
        {"pharmacy", 0xFF16A34A},      {"other", 0xFF64748B},
        {"nurse", 0xFF64748B},         {"", 0xFF64748B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(careKindColor(QString::fromUtf8(c.kind)).rgba(), c.color);
    }
    // The icons are compared with each other rather than with fixed values. The check on "clinic"
    // is needed because a function giving one icon for every kind would pass the first comparison.
    EXPECT_EQ(careKindIcon(QStringLiteral("nurse")), careKindIcon(QStringLiteral("other")));
    EXPECT_NE(careKindIcon(QStringLiteral("clinic")), careKindIcon(QStringLiteral("other")));
}

TEST(CareContactCardView, ShowsAtMostSixPeopleAndTheFirstNameOfALoneOne) {
    QList<PatientProfile> people;
    std::vector<qint64> everyone;
    // Eight linked people exceed the six that the card shows, so the first view proves the cut.
    for (qint64 id = 1; id <= 8; ++id) {
        people.append(PatientProfile::fromJson(
            {{"id", id}, {"display_name", "Ana" + std::to_string(id) + " Pop"}}));
        everyone.push_back(id);
    }
    const QVariantMap many = careContactView(contact(1, "clinic", "C", everyone), people);
    EXPECT_EQ(many["people"].toList().size(), 6);
    EXPECT_EQ(many["firstName"].toString(), "");
    // Id 99 has no profile and is left out, which leaves one person. "Alone" is thus judged after
    // unknown ids are dropped, and "Ana3 Pop" is shortened to "Ana3". With several people the
    // first name stays empty.
    const QVariantMap one = careContactView(contact(2, "clinic", "C", {3, 99}), people);
    ASSERT_EQ(one["people"].toList().size(), 1);
    EXPECT_EQ(one["firstName"].toString(), "Ana3");
}

// There are two sort levels: contacts linked to the person come first, and within both halves the
// kind decides. A kind outside the table ranks ahead of the known ones, so for person 5 "Unknown
// kind" precedes "Family" in the second half. A person with no contacts gives the same order as no
// person.
TEST(OrderForPerson, PutsThePersonsContactsFirstThenTheKindOrder) {
    const std::vector<CareContact> team{
        contact(1, "family_doctor", "Family", {7}),
        contact(2, "clinic", "Clinic", {5}),
        contact(3, "pediatrician", "Paediatrician", {5}),
        contact(4, "nurse", "Unknown kind"),
        contact(5, "other", "Other", {5}),
    };
    const struct {
        const char* name;
        std::optional<qint64> person;
        QStringList order;
    } cases[] = {
        {"person 5", 5, {"Paediatrician", "Clinic", "Other", "Unknown kind", "Family"}},
        {"no person", std::nullopt, {"Unknown kind", "Family", "Paediatrician", "Clinic", "Other"}},
        {"nobody's", 42, {"Unknown kind", "Family", "Paediatrician", "Clinic", "Other"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesOf(orderForPerson(team, c.person)), c.order);
    }
    // The team still has its original order, so orderForPerson worked on a copy.
    EXPECT_EQ(namesOf(team),
              QStringList({"Family", "Clinic", "Paediatrician", "Unknown kind", "Other"}));
}

} // namespace
