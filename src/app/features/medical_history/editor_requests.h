// The editors' requests that change one entry of their list in place: the
// answer is applied only while the page lives, and a failure goes to the
// editors' failure routine.
#pragma once

#include "features/medical_history/editor_failure.h"

#include <QCoroTask>
#include <QPointer>

#include <vector>

namespace zivazivu {

template <class Entry> void replaceById(std::vector<Entry>& entries, qint64 id, const Entry& with) {
    for (Entry& entry : entries)
        if (entry.id == id)
            entry = with;
}

template <class Entry> void eraseById(std::vector<Entry>& entries, qint64 id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
}

// Awaits `request`, then runs `apply` with its answer while `owner` lives;
// a failure reads `otherText` unless it is one of the HTTP client's.
template <class Owner, class T, class Apply>
QCoro::Task<void> editorRequest(Owner* owner, QCoro::Task<T> request, Apply apply,
                                QString otherText) {
    QPointer<Owner> self(owner);
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(request);
            if (self)
                apply();
        } else {
            T answer = co_await std::move(request);
            if (self)
                apply(std::move(answer));
        }
    } catch (...) {
        if (self)
            reportEditorFailure(std::current_exception(), otherText);
    }
}

// As editorRequest, with the owner's `busy` flag raised while the request
// runs; `changed` is emitted at both ends.
template <class Owner, class T, class Apply>
QCoro::Task<void> busyEditorRequest(Owner* owner, bool Owner::*busy, QCoro::Task<T> request,
                                    Apply apply, QString otherText) {
    QPointer<Owner> self(owner);
    owner->*busy = true;
    Q_EMIT owner->changed();
    co_await editorRequest(owner, std::move(request), std::move(apply), std::move(otherText));
    if (!self)
        co_return;
    self->*busy = false;
    Q_EMIT self->changed();
}

} // namespace zivazivu
