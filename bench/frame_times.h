// Frame times of a window while `next` asks for each following frame (a
// repaint, a move), and their median.
#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace zivazivu::bench {

// In ms, over `frames` frames; `next` runs once before the first. Gives up
// after `timeoutMs`.
inline std::vector<double> frameTimes(QQuickWindow& window, int frames,
                                      const std::function<void()>& next, int timeoutMs = 60'000) {
    std::vector<double> times;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        times.push_back(double(now - last) / 1e6);
        last = now;
        next();
    });
    next();
    if (!QTest::qWaitFor([&] { return int(times.size()) >= frames; }, timeoutMs))
        std::fprintf(stderr, "only %zu frames came\n", times.size());
    QObject::disconnect(connection);
    return times;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace zivazivu::bench
