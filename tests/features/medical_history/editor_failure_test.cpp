// The editors' failure routine and the bounds of their date pickers.
#include "features/medical_history/editor_failure.h"
#include "features/medical_history/record_dates.h"

#include "core/network/http_failure.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "support/http_failures.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::httpFailure;

namespace {

TEST(EditorFailure,
     ARefusedSignInSaysNothingATextTooLongItsLimitAndEveryOtherHttpFailureCouldNotLoad) {
    // The caller's own fallback text. Only the failure that is not an HttpFailure gives it back;
    // the 403, 500, refused and timeout cases give recLoadError although this text is passed in
    // with them too.
    const QString other = T()->recSaveError();
    // A 422 whose body names the reason and the limit. The notice gets its 200 from max_length in
    // this body, once as a number and once as the formatted text "200".
    HttpResponse refused;
    refused.status = 422;
    refused.body =
        boost::json::parse(R"({"detail":"too_long","field":"substance","max_length":200})");
    const std::exception_ptr tooLong =
        std::make_exception_ptr(HttpFailure(HttpFailure::Kind::BadResponse, u"refused"_s, refused));
    const struct {
        const char* name;
        std::exception_ptr failure;
        // No value means that nothing is to be shown, which only the 401 case expects.
        std::optional<QString> notice;
    } cases[] = {
        {"401", httpFailure(HttpFailure::Kind::BadResponse, 401), std::nullopt},
        {"403", httpFailure(HttpFailure::Kind::BadResponse, 403), T()->recLoadError()},
        {"500", httpFailure(HttpFailure::Kind::BadResponse, 500), T()->recLoadError()},
        {"a text too long", tooLong, T()->netTextulEPreaLung(200, u"200"_s)},
        {"refused", httpFailure(HttpFailure::Kind::ConnectionError, 0), T()->recLoadError()},
        {"timeout", httpFailure(HttpFailure::Kind::ReceiveTimeout, 0), T()->recLoadError()},
        {"other", std::make_exception_ptr(std::runtime_error("bad")), other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editorFailureNotice(c.failure, other), c.notice) << c.name;
}

TEST(RecordDates, AStoredDateOutsideTheBoundsWidensThem) {
    const QDate first(1900, 1, 1);
    const QDate last(2026, 12, 15);
    // Only the bound that was passed moves: 1890-05-01 lies before 1900-01-01, so it becomes the
    // first day and the last day stays.
    EXPECT_EQ(widenedRange(first, last, QDate(1890, 5, 1)), std::pair(QDate(1890, 5, 1), last));
    EXPECT_EQ(widenedRange(first, last, QDate(2027, 2, 1)), std::pair(first, QDate(2027, 2, 1)));
    EXPECT_EQ(widenedRange(first, last, QDate(2000, 2, 1)), std::pair(first, last));
    EXPECT_EQ(widenedRange(first, last, std::nullopt), std::pair(first, last));
}

TEST(RecordDates, ThePickerStartsOnTheChosenDayOrTheFallback) {
    // The arguments are the first day, the last day, the chosen day and the fallback. 1949-03-02
    // lies before 1950-01-01, so it becomes both the first day and the starting day.
    const QVariantMap stored =
        RecordDates::range(u"1950-01-01"_s, u"2026-12-15"_s, u"1949-03-02"_s, u"2026-12-15"_s)
            .toMap();
    EXPECT_EQ(stored.value(u"first"_s), u"1949-03-02"_s);
    EXPECT_EQ(stored.value(u"last"_s), u"2026-12-15"_s);
    EXPECT_EQ(stored.value(u"initial"_s), u"1949-03-02"_s);
    // Without a chosen day the bounds stay as given, and the start is the fallback 2026-12-01
    // rather than the last day 2026-12-15.
    const QVariantMap none =
        RecordDates::range(u"1950-01-01"_s, u"2026-12-15"_s, {}, u"2026-12-01"_s).toMap();
    EXPECT_EQ(none.value(u"first"_s), u"1950-01-01"_s);
    EXPECT_EQ(none.value(u"initial"_s), u"2026-12-01"_s);
}

} // namespace
