/*
 * Words times, days and blood-pressure readings in the current language. The helpers called here
 * decide the kind of label, and the switches map that kind to a catalogue text. Dates and weekdays
 * have no phrase of their own and use the text the helper has already formatted.
 */
#include "widgets/when_text.h"

#include "l10n/t.h"
#include "widgets/bp_class.h"
#include "widgets/relative_time.h"

namespace zivazivu {

// For today and yesterday the stamp's text is an argument of the phrase; for other days it is the
// whole result.
QString fmtWhen(const QDateTime& time, const QDateTime& now) {
    const WhenStamp stamp = whenStamp(time, now, appLocaleTag());
    // Without a default label, a compiler that checks switches over enums can point out a kind
    // added later and not handled here.
    switch (stamp.kind) {
    case WhenStamp::Kind::Today:
        return T()->todayTime(stamp.text);
    case WhenStamp::Kind::Yesterday:
        return T()->yesterdayTime(stamp.text);
    case WhenStamp::Kind::Other:
        break;
    }
    return stamp.text;
}

QString relativeRo(const QDateTime& time, const QDateTime& now) {
    const RelativeLabel label = relativeLabel(time, now, appLocaleTag());
    const auto t = T();
    switch (label.kind) {
    case RelativeLabel::Kind::JustNow:
        return t->justNow();
    case RelativeLabel::Kind::Minutes:
        return t->plMinutesAgo(label.amount);
    case RelativeLabel::Kind::Hours:
        return t->plHoursAgo(label.amount);
    // A fixed phrase without the time of day, unlike yesterday in fmtWhen.
    case RelativeLabel::Kind::Yesterday:
        return t->dtIeri();
    case RelativeLabel::Kind::Weekday:
    case RelativeLabel::Kind::Date:
        break;
    }
    return label.text;
}

QString dayLabelRo(const QDateTime& day, const QDateTime& now) {
    const DayLabel label = dayLabel(day, now, appLocaleTag());
    switch (label.kind) {
    case DayLabel::Kind::Today:
        return T()->dtAzi();
    case DayLabel::Kind::Tomorrow:
        return T()->mtMaine();
    case DayLabel::Kind::Weekday:
    case DayLabel::Kind::Date:
        break;
    }
    return label.text;
}

QString bpClass(int systolic, int diastolic) {
    const auto t = T();
    switch (bpClassOf(systolic, diastolic)) {
    case BpClass::HypertensiveCrisis:
        return t->hwCrizaHipertensiva();
    case BpClass::Stage2:
        return t->hwHtaGrad2();
    case BpClass::Stage1:
        return t->hwHtaGrad1();
    case BpClass::HighNormal:
        return t->hwNormalInalta();
    case BpClass::Low:
        return t->hwTensiuneScazuta();
    // Normal is worded after the switch, which also gives the function a return value on the path
    // that matches no case.
    case BpClass::Normal:
        break;
    }
    return t->hwNormala();
}

} // namespace zivazivu
