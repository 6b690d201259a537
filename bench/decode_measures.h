// The three measures of decoding a list answer: the bare parse, the parse
// and the model readers, and the ratio of the two timed in one loop.
#pragma once

#include <boost/json.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace zivazivu::bench {

inline void parseOnly(benchmark::State& state, const std::string& bytes, int entries) {
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(bytes));
    state.SetItemsProcessed(state.iterations() * entries);
}

template <class Decode>
void intoModels(benchmark::State& state, const std::string& bytes, int entries, Decode decode) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(bytes));
    state.SetItemsProcessed(state.iterations() * entries);
}

// Both in one loop, so that the ratio compares the same moments of the machine.
template <class Decode>
void modelsOverParse(benchmark::State& state, const std::string& bytes, Decode decode) {
    using Clock = std::chrono::steady_clock;
    Clock::duration parse{}, models{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(boost::json::parse(bytes));
        const auto parsed = Clock::now();
        benchmark::DoNotOptimize(decode(bytes));
        models += Clock::now() - parsed;
        parse += parsed - start;
    }
    state.counters["ratio"] = double(models.count()) / double(parse.count());
}

} // namespace zivazivu::bench
