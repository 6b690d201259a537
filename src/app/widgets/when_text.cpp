#include "widgets/when_text.h"

#include "l10n/t.h"
#include "widgets/relative_time.h"

namespace zivazivu {

QString fmtWhen(const QDateTime& time, const QDateTime& now) {
    const WhenStamp stamp = whenStamp(time, now, appLocaleTag());
    switch (stamp.kind) {
    case WhenStamp::Kind::Today:
        return T()->hdToday().toLower() + u' ' + stamp.text;
    case WhenStamp::Kind::Yesterday:
        return T()->yesterdayTime(stamp.text);
    case WhenStamp::Kind::Other:
        break;
    }
    return stamp.text;
}

} // namespace zivazivu
