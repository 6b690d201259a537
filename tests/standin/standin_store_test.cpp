#include "standin_fixture.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace zivazivu::standin;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

TEST_F(StandinTest, SeedsTheDemoFamilyAccounts) {
    const json::value* accounts = standin.store().find("accounts");
    ASSERT_TRUE(accounts && accounts->is_array());
    ASSERT_EQ(accounts->as_array().size(), 2u);
    const json::value& main = accounts->as_array()[0];
    EXPECT_EQ(main.at("email"), "demo@zivazivu.test");
    EXPECT_EQ(main.at("display_name"), "Ana Popescu");
    EXPECT_EQ(accounts->as_array()[1].at("email"), "demo2@zivazivu.test");
    EXPECT_EQ(accounts->as_array()[1].at("display_name"), "Mihai Ionescu");
    for (const json::value& account : accounts->as_array())
        EXPECT_GE(account.at("password").as_string().size(), 6u)
            << "the identity emulator refuses short passwords";
    EXPECT_EQ(standin.store().find("live_sync"), nullptr);
}

TEST(StandinStore, RefusesSeedsItCannotUse) {
    struct Case {
        const char* name;
        QList<std::pair<QString, QByteArray>> files;
        const char* error;
    };
    const Case cases[] = {
        {"missing file", {}, "cannot be read"},
        {"not JSON", {{"a.json", "{oops"}}, "is not a JSON object"},
        {"not an object", {{"a.json", "[1]"}}, "is not a JSON object"},
        {"repeated collection",
         {{"a.json", R"({"x":1})"}, {"b.json", R"({"x":2})"}},
         "repeats a collection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QStringList names{QStringLiteral("a.json")};
        for (const auto& [name, contents] : c.files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
            if (!names.contains(name))
                names.append(name);
        }
        try {
            JsonStore::fromSeed(dir.path(), names);
            ADD_FAILURE() << "the seed was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.error));
            EXPECT_THAT(error.what(), ::testing::HasSubstr(dir.path().toStdString()));
        }
    }
}

TEST(StandinStore, MergesTheCollectionsOfEverySeedFileInOrder) {
    QTemporaryDir dir;
    for (const auto& [name, contents] : {std::pair{"a.json", R"({"people":[1],"pets":{}})"},
                                         std::pair{"b.json", R"({"notes":"n"})"}}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    JsonStore store =
        JsonStore::fromSeed(dir.path(), {QStringLiteral("a.json"), QStringLiteral("b.json")});

    EXPECT_EQ(json::serialize(*store.find("people")), "[1]");
    EXPECT_EQ(json::serialize(*store.find("notes")), R"("n")");
    EXPECT_EQ(store.find("absent"), nullptr);
    store["absent"] = 3;
    EXPECT_EQ(*store.find("absent"), 3);
}

} // namespace
