// "/nutrition": the targets a person's weigh-in gives, and the reading of
// uploaded meal photos: the demo plates in detail, a document as no food,
// any other photo as an estimate, and the day's allowance.
#include "standin_fixture.h"

#include "standin/nutrition_routes.h"
#include "support/drawn_pictures.h"
#include "support/fake_deployment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::Answer;
using zivazivu::testing::drawnPlate;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
using zivazivu::testing::textPicture;
namespace json = boost::json;

namespace {

// Reads a demo plate from the Qt resources. A name that cannot be opened gives empty bytes and
// reports nothing here, so it is left to the checks that follow to notice it.
QByteArray plate(const char* name) {
    QFile file(QStringLiteral(":/standin/plates/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class NutritionRoutesTest : public StandinTest {
protected:
    NutritionRoutesTest() { signIn("demo@zivazivu.test"); }

    // The user id is built from the address, so two addresses are two accounts. Only the header
    // kept by the fixture changes: calls made after this one run as the new account, and photos
    // uploaded before it stay with the old one.
    void signIn(const QString& email) {
        authorization =
            "Bearer " + FakeDeployment::idToken(QStringLiteral("u-") + email, email).toLatin1();
    }

    // The content type follows the ending of the name, .png as image/png and any other as
    // image/jpeg, whatever the bytes hold. The returned id is what analyze() takes.
    qint64 upload(const QByteArray& bytes, const char* name) {
        const Answer stored =
            postFile(standin.app(), QStringLiteral("/media/upload"), "file", name,
                     QByteArray(name).endsWith(".png") ? "image/png" : "image/jpeg", bytes,
                     {{"purpose", "meal"}});
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(stored.status, 201);
        return stored.json().at("id").as_int64();
    }

    Answer analyze(qint64 mediaId) {
        return call(standin.app(), "POST", QStringLiteral("/nutrition/analyze"),
                    "{\"media_id\":" + QByteArray::number(mediaId) + "}");
    }
};

TEST_F(NutritionRoutesTest, AnAdultWithAWeighInHasTargetsOfHerOwnAndAChildTheDefaults) {
    struct Case {
        const char* person;
        const char* basis;
    } cases[] = {{"101", "profile"}, {"103", "profile"}, {"102", "default"}};
    for (const Case& c : cases) {
        profile = c.person;
        const json::value targets =
            call(standin.app(), "GET", QStringLiteral("/nutrition/targets")).json();
        EXPECT_EQ(targets.at("basis"), c.basis) << c.person;
        const double kcal = targets.at("kcal").to_number<double>();
        // A computed target has no fixed figure here, only a plausible range. Exactly 2000 is
        // ruled out because it would look the same as the default.
        if (std::string_view(c.basis) == "default")
            EXPECT_EQ(kcal, 2000);
        else
            EXPECT_TRUE(kcal > 1200 && kcal < 2600 && kcal != 2000) << kcal;
        // A fifth of the energy is to come from protein at 4 kcal a gram: the default 2000 kcal
        // gives 2000 * 0.2 / 4 = 100 g.
        EXPECT_EQ(targets.at("protein_g").to_number<double>(), std::round(kcal * 0.2 / 4));
        EXPECT_EQ(targets.at("ranges").at("fat").at("max"), 35);
    }
}

TEST_F(NutritionRoutesTest, TheDemoPlatesAreReadInDetailAndOtherPhotosAsAnEstimate) {
    const Answer soup = analyze(upload(plate("vegetable_soup.jpg"), "supa.jpg"));
    ASSERT_EQ(soup.status, 200);
    const json::value detailed = soup.json();
    EXPECT_EQ(detailed.at("level"), "detailed");
    EXPECT_EQ(detailed.at("is_food"), true);
    EXPECT_EQ(detailed.at("dish"), "Ciorbă de legume");
    EXPECT_FALSE(detailed.at("items").as_array().empty());
    // This is the first analysis of the test, so exactly one has been taken off the day's
    // allowance.
    EXPECT_EQ(detailed.at("quota").at("remaining"), standin::kMealPhotoQuota - 1);

    // A drawn plate is none of the demo pictures, so the answer carries a heaviness and leaves the
    // key "items" out altogether, rather than sending an empty list.
    const json::value other = analyze(upload(drawnPlate(), "farfurie.jpg")).json();
    EXPECT_EQ(other.at("level"), "simple");
    EXPECT_EQ(other.at("is_food"), true);
    EXPECT_TRUE(other.at("heaviness").is_string());
    EXPECT_FALSE(other.as_object().contains("items"));
}

TEST_F(NutritionRoutesTest, APhotoOfADocumentIsNoFood) {
    const json::value read =
        analyze(upload(textPicture(QStringLiteral("Buletin de analize medicale pentru pacient")),
                       "buletin.png"))
            .json();
    EXPECT_EQ(read.at("is_food"), false);
}

TEST_F(NutritionRoutesTest, PastTheDaysAllowanceTheAnswerIs429AndAnotherAccountsPhotoIsUnknown) {
    const qint64 id = upload(plate("chicken_rice_salad.jpg"), "pui.jpg");
    // One upload is enough to use up the allowance, since analysing the same photo again counts
    // each time. Every call up to the quota must succeed; the next one is refused.
    for (int i = 0; i < standin::kMealPhotoQuota; ++i)
        ASSERT_EQ(analyze(id).status, 200) << i;
    const Answer refused = analyze(id);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.json().at("detail").at("limit"), standin::kMealPhotoQuota);
    EXPECT_EQ(refused.json().at("detail").at("level"), "detailed");

    // The second account has analysed nothing yet, so its 404 comes from the photo belonging to
    // someone else and not from a used-up allowance.
    signIn(QStringLiteral("demo2@zivazivu.test"));
    EXPECT_EQ(analyze(id).status, 404);
}

TEST_F(NutritionRoutesTest, TheHoldersWeekOfMealsShowsTheDemoPlates) {
    const json::array meals =
        call(standin.app(), "GET", QStringLiteral("/health/records?kind=meal&limit=300"))
            .json()
            .as_array();
    int photographed = 0;
    int fromPhone = 0;
    for (const json::value& entry : meals) {
        const json::object& meal = entry.as_object();
        EXPECT_EQ(meal.at("kind"), "meal");
        // A meal from any source but "manual" counts as the phone's and is not looked into
        // further. A manual meal counts only if it names a photo, and that photo must then be
        // retrievable.
        if (meal.at("source") != "manual") {
            ++fromPhone;
            continue;
        }
        if (const json::value* media = meal.at("data").as_object().if_contains("media_id")) {
            ++photographed;
            const Answer stored =
                call(standin.app(), "GET", QStringLiteral("/media/%1").arg(media->as_int64()));
            EXPECT_EQ(stored.status, 200);
        }
    }
    EXPECT_GE(photographed, 6);
    EXPECT_GE(fromPhone, 6);
}

} // namespace
