// The save of a health screen's bottom sheet: the saving flag while the
// entry travels, "Couldn't save." when it fails, and `saved` once it is
// stored. A sheet closed meanwhile is left alone.
#pragma once

#include "l10n/t.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

namespace zivazivu {

struct SheetSave {
    bool saving = false;
    QString error;
};

// `state` lives in `sheet`.
template <class Entry, class Create>
QCoro::Task<void> runSheetSave(QObject* sheet, SheetSave& state, Create create, Entry entry,
                               std::function<void()> changed, std::function<void()> saved) {
    const QPointer<QObject> self(sheet);
    state.saving = true;
    state.error.clear();
    changed();
    bool stored = false;
    try {
        co_await create(std::move(entry));
        stored = true;
    } catch (...) {
    }
    if (!self)
        co_return;
    state.saving = false;
    if (!stored)
        state.error = T()->msNuSAPututSalva();
    changed();
    if (stored)
        saved();
}

} // namespace zivazivu
