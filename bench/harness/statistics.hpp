#pragma once

#include <vector>

// Order statistics of a set of measurements; each takes a non-empty set.
[[nodiscard]] double Median(std::vector<double> values);

// The nearest-rank percentile: the smallest value that at least `percent`
// per cent of the values do not exceed.
[[nodiscard]] double Percentile(std::vector<double> values, double percent);
