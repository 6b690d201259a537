// Reading a text the way every screen does: a new catalogue of the current
// locale, then one member. The language's table is loaded before the loop.
#include "l10n/current_locale.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TextOfTheCurrentLocale(benchmark::State& state) {
    zivazivu::CurrentLocale::set(QStringLiteral("de"), QStringLiteral("DE"));
    benchmark::DoNotOptimize(zivazivu::T()->agSesiuneaAExpiratTeRugam());
    for (auto _ : state)
        benchmark::DoNotOptimize(zivazivu::T()->agSesiuneaAExpiratTeRugam());
}
BENCHMARK(BM_TextOfTheCurrentLocale);

void BM_DateBySkeleton(benchmark::State& state) {
    const zivazivu::LocaleFormat format(QStringLiteral("ro_RO"));
    const QDateTime time(QDate(2026, 12, 15), QTime(9, 5));
    for (auto _ : state)
        benchmark::DoNotOptimize(format.skeleton(time, QStringLiteral("yMMMd")));
}
BENCHMARK(BM_DateBySkeleton);

} // namespace
