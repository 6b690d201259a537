// The result of work handed to a worker thread (QtConcurrent::run), awaited
// on the calling thread. The worker's own failure is rethrown as it was
// thrown, not as the wrapper QtConcurrent puts around it.
#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QUnhandledException>

#include <exception>

namespace zivazivu {

template <class T> QCoro::Task<T> workerResult(QFuture<T> work) {
    try {
        co_return co_await work;
    } catch (const QUnhandledException& failure) {
        if (failure.exception())
            std::rethrow_exception(failure.exception());
        throw;
    }
}

} // namespace zivazivu
