// Rows of catalogue texts for table tests: a message of one language and the
// text it must give.
#pragma once

#include "l10n/t.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace zivazivu::testing {

using Text = std::function<QString(const AppLocalizations&)>;

struct TextCase {
    const char* name;
    Text text;
    const char* expected;
};

inline void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

inline void expectText(const char* language, const TextCase& c) {
    const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(language)));
    EXPECT_EQ(c.text(*catalogue).toStdString(), c.expected);
}

using Counted = QString (AppLocalizations::*)(int) const;

// One row per count, so a table of counts reads as the forms a language picks.
inline TextCase counted(const char* name, Counted message, int count, const char* expected) {
    return {name, [message, count](const AppLocalizations& t) { return (t.*message)(count); },
            expected};
}

} // namespace zivazivu::testing
