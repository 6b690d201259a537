// Loads of a screen that wait until the test answers them, each with a
// bundle or a failure, in any order.
#pragma once

#include "widgets/health_period.h"

#include <QCoroSignal>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zivazivu::testing {

template <class Data> struct HeldLoads {
    std::vector<std::shared_ptr<QObject>> gates;
    std::vector<std::optional<Data>> answers;

    std::function<QCoro::Task<Data>(PeriodRange)> loader() {
        return [this](PeriodRange) -> QCoro::Task<Data> {
            auto gate = std::make_shared<QObject>();
            gates.push_back(gate);
            answers.emplace_back();
            const std::size_t index = answers.size() - 1;
            co_await qCoro(gate.get(), &QObject::objectNameChanged);
            if (!answers[index])
                throw std::runtime_error("refused");
            co_return *answers[index];
        };
    }

    // None fails the load.
    void answer(std::size_t index, std::optional<Data> data) {
        answers[index] = std::move(data);
        gates[index]->setObjectName(QStringLiteral("answered"));
    }
};

} // namespace zivazivu::testing
