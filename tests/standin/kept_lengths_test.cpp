// The app server keeps a name of a line and a note of a page: a longer text
// is refused and nothing of it is stored.
#include "standin_fixture.h"

#include "standin/kept_lengths.h"
#include "support/fake_deployment.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

class KeptLengthsTest : public StandinTest {
protected:
    KeptLengthsTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    // Counts the entries that a GET of the path lists. The tests post to the same path, so the
    // difference shows whether something was stored.
    std::size_t count(const QString& path) {
        return call(standin.app(), "GET", path).json().as_array().size();
    }
};

// The length counts units, not bytes: text(10, "ă") is 20 bytes of UTF-8 but 10 characters.
QByteArray text(std::size_t length, const char* unit = "x") {
    return QByteArray(unit).repeated(static_cast<qsizetype>(length));
}

TEST_F(KeptLengthsTest, ANameOrANoteLongerThanTheServerKeepsIsRefusedAndNotStored) {
    // The limits come from the server's own constants, so the cases stay right at the edge when
    // those change: exactly the limit is kept, one character more is refused.
    const std::size_t name = standin::kNameLength;
    const std::size_t note = standin::kNoteLength;
    const struct {
        const char* path;
        QByteArray body;
        const char* field; // refused for it; stored when none
    } cases[] = {
        {"/history/diseases", R"({"name":")" + text(name) + R"("})", nullptr},
        {"/history/diseases", R"({"name":")" + text(name + 1) + R"("})", "name"},
        // Characters count, not the bytes that carry them.
        {"/history/diseases", R"({"name":")" + text(name, "ă") + R"("})", nullptr},
        {"/history/diseases", R"({"name":"Lombalgie","note":")" + text(note) + R"("})", nullptr},
        {"/history/diseases", R"({"name":"Lombalgie","note":")" + text(note + 1) + R"("})", "note"},
        {"/symptoms/", R"({"name":")" + text(name + 1) + R"(","severity":3})", "name"},
        {"/symptoms/", R"({"name":"Tuse","note":")" + text(note + 1) + R"("})", "note"},
        {"/history/allergies", R"({"substance":")" + text(name + 1) + R"("})", "substance"},
    };
    for (const auto& each : cases) {
        const QString path = QString::fromLatin1(each.path);
        // The body is cut to 60 bytes, since an overlong one would bury the failure message.
        SCOPED_TRACE(path.toStdString() + " " + each.body.left(60).toStdString());
        // All cases share one store and the accepted ones leave entries behind, so the count is
        // taken anew for each.
        const std::size_t before = count(path);
        const auto answer = call(standin.app(), "POST", path, each.body);
        if (!each.field) {
            EXPECT_LT(answer.status, 300);
            EXPECT_EQ(count(path), before + 1);
            continue;
        }
        EXPECT_EQ(answer.status, 422);
        EXPECT_EQ(answer.json().at("detail"), "too_long");
        // The answer names the field at fault, which for an allergy is "substance" and not "name".
        EXPECT_EQ(answer.json().at("field"), each.field);
        EXPECT_EQ(count(path), before) << "nothing of a refused text is kept";
    }
}

TEST_F(KeptLengthsTest, AnEditWithAnOverlongNoteLeavesTheEntryAsItWas) {
    // The entry starts with a short note, so that a lost or shortened note would show after the
    // refused edit.
    const json::value created = call(standin.app(), "POST", QStringLiteral("/history/diseases"),
                                     R"({"name":"Lombalgie","note":"după efort"})")
                                    .json();
    const QString path =
        QStringLiteral("/history/diseases/%1").arg(created.at("id").to_number<qint64>());
    const auto answer = call(standin.app(), "PATCH", path,
                             R"({"note":")" + text(standin::kNoteLength + 1) + R"("})");
    EXPECT_EQ(answer.status, 422);
    // Reads the entry again, because the refusal alone does not show that the old note survived.
    EXPECT_EQ(call(standin.app(), "GET", path).json().at("note"), "după efort");
}

} // namespace
