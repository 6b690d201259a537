/*
 * Passes calls from QML on to the free functions that do the work, adding what QML does not
 * supply: the app's locale tag, the current time from Clock and the conversion to local time. It
 * keeps no state, so a result that depends on the time or the locale holds only for the moment of
 * the call.
 */
#include "widgets/format.h"

#include "core/clock.h"
#include "l10n/letter_case.h"
#include "l10n/t.h"
#include "widgets/avatar_initials.h"
#include "widgets/health_period.h"
#include "widgets/stored_photo_source.h"
#include "widgets/text_format.h"
#include "widgets/when_text.h"

namespace zivazivu {

QString Format::localeTag() {
    return appLocaleTag();
}

QString Format::fmtNum(double value, int digits) {
    // The namespace must be spelled out, here and below: inside the class the plain name finds the
    // method itself, and bpClass, for one, would call itself without end.
    return zivazivu::fmtNum(value, digits, localeTag());
}

QString Format::fmtDayShort(const QDateTime& day) {
    return zivazivu::fmtDayShort(day.toLocalTime().date(), localeTag());
}

QString Format::fmtWhen(const QDateTime& time) {
    // Both times are made local, so that they are compared on the same calendar.
    return zivazivu::fmtWhen(time.toLocalTime(), Clock::instance().now().toLocalTime());
}

QString Format::relativeRo(const QDateTime& time) {
    return zivazivu::relativeRo(time.toLocalTime(), Clock::instance().now().toLocalTime());
}

QString Format::dayLabelRo(const QDateTime& day) {
    return zivazivu::dayLabelRo(day.toLocalTime(), Clock::instance().now().toLocalTime());
}

QString Format::bpClass(int systolic, int diastolic) {
    return zivazivu::bpClass(systolic, diastolic);
}

QString Format::fmtMinutes(int minutes) {
    return zivazivu::fmtMinutes(minutes);
}

QString Format::datePatternIn(const QDateTime& time, const QString& pattern,
                              const QString& localeTag) {
    return formatPattern(time.toLocalTime(), pattern, localeTag);
}

QString Format::capitalizeFirst(const QString& text) {
    return capitalized(text);
}

QString Format::initials(const QString& name) {
    return avatarInitials(name);
}

QString Format::photoSource(const QString& url) {
    return zivazivu::photoSource(url);
}

double Format::ringOuterInset(double size, bool ringShown) {
    return avatarRingInsets(size, ringShown).outer;
}

double Format::ringInnerInset(double size, bool ringShown) {
    return avatarRingInsets(size, ringShown).inner;
}

QDateTime Format::periodFrom(int period) {
    // The cast does not check the number; healthPeriodRange treats one that is neither Week nor
    // Month as Today.
    return healthPeriodRange(static_cast<HealthPeriod::Value>(period), Clock::instance().now())
        .from;
}

} // namespace zivazivu

#include "moc_format.cpp"
