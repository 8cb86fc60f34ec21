#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

using Samples = std::vector<double>;

inline double Median(Samples samples) {
    const auto middle = samples.size() / 2;
    std::ranges::nth_element(samples, samples.begin() + static_cast<std::ptrdiff_t>(middle));
    return samples.at(middle);
}

/// Real time, on a clock that all processes share.
inline double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The processor time that this process has used.
inline double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double MillisecondsOf(const auto& work) {
    const double start = NowMs();
    work();
    return NowMs() - start;
}
