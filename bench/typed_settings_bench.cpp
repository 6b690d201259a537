// Opens a typed-settings file of realistic size and reads a value, as the
// host does with its defaults before the window opens. QSettings keeps a
// parsed file for the process and skips parsing while its size and time stamp
// stay the same, so the time stamp moves before every read.
#include "core/typed_settings_format.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString kProbeKey = QStringLiteral("profile31.displayName");

// The preferences of a family of a few dozen profiles: every kind of value
// the format keeps, in a file of about 22 kB.
void writeFamilyPreferences(const QString& path) {
    QSettings settings(path, zivazivu::typedSettingsFormat());
    for (int i = 0; i < 48; ++i) {
        const QString prefix = QStringLiteral("profile%1.").arg(i);
        settings.setValue(prefix + QStringLiteral("displayName"),
                          QStringLiteral("Family member %1").arg(i));
        settings.setValue(prefix + QStringLiteral("remindersEnabled"), i % 3 != 0);
        settings.setValue(prefix + QStringLiteral("lastSyncedAtMs"),
                          1'700'000'000'000LL + i * 86'400'000LL);
        settings.setValue(prefix + QStringLiteral("chartZoom"), 1.0 + i / 16.0);
        settings.setValue(prefix + QStringLiteral("recentSearches"),
                          QVariantList{QStringLiteral("blood pressure"),
                                       QStringLiteral("vaccination record"),
                                       QStringLiteral("allergy to penicillin"),
                                       QStringLiteral("lab results %1").arg(2020 + i % 5)});
        settings.setValue(prefix + QStringLiteral("units"),
                          QVariantMap{{QStringLiteral("weight"), QStringLiteral("kg")},
                                      {QStringLiteral("height"), QStringLiteral("cm")},
                                      {QStringLiteral("glucose"), QStringLiteral("mmol/L")},
                                      {QStringLiteral("temperature"), QStringLiteral("C")}});
    }
    settings.sync();
}

bool setModified(const QString& path, const QDateTime& stamp) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.setFileTime(stamp, QFileDevice::FileModificationTime);
}

void BM_TypedSettingsRead(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    writeFamilyPreferences(path);
    QDateTime stamp = QFileInfo(path).lastModified();
    if (QSettings(path, zivazivu::typedSettingsFormat()).value(kProbeKey).typeId() !=
        QMetaType::QString) {
        state.SkipWithError("the typed-settings file does not read back");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        stamp = stamp.addSecs(1);
        if (!setModified(path, stamp)) {
            state.SkipWithError("cannot move the file's time stamp");
            break;
        }
        state.ResumeTiming();
        const QSettings settings(path, zivazivu::typedSettingsFormat());
        benchmark::DoNotOptimize(settings.value(kProbeKey));
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_TypedSettingsRead);

} // namespace
