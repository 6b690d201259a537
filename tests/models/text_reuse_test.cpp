#include "models/text_reuse.h"

#include <gtest/gtest.h>

#include <string>

using namespace zivazivu;

namespace {

// Every text reads as QString::fromUtf8 reads it, inside a reuse or not:
// recurring ones, more distinct ones than the table keeps (so that slots
// are replaced), long ones, empty ones and bytes that are not UTF-8.
TEST(TextReuse, EveryTextReadsAsQtConvertsIt) {
    std::vector<std::string> texts = {"manual",
                                      "Durere de cap",
                                      "mă doare puțin",
                                      "",
                                      std::string(TextReuse::kLongest + 1, 'x'),
                                      "\xff\xfe",
                                      "\xc3",
                                      "Oboseală"};
    for (int n = 0; n < 1000; ++n)
        texts.push_back("code " + std::to_string(n));
    const TextReuse reuse;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : texts) {
            const QString expected = QString::fromUtf8(text.data(), qsizetype(text.size()));
            EXPECT_EQ(textOf(text), expected) << text;
        }
    }
}

TEST(TextReuse, ARecurringTextIsSharedOnlyWhileTheReuseLasts) {
    const std::string source = "manual";
    QString first;
    QString second;
    {
        const TextReuse list;
        first = textOf(source);
        {
            const TextReuse nested;
            second = textOf(std::string(source));
        }
        EXPECT_TRUE(first.isSharedWith(second)) << "the outer reuse kept it through the nested one";
        const std::string note(TextReuse::kLongest + 1, 'n');
        EXPECT_FALSE(textOf(note).isSharedWith(textOf(note))) << "a long text is not kept";
    }
    EXPECT_FALSE(textOf(source).isSharedWith(first));
}

} // namespace
