#pragma once

#include <vector>

// Order statistics of a set of measurements; each takes a non-empty set.
[[nodiscard]] double Median(std::vector<double> values);

// The nearest-rank percentile: the smallest value that at least `percent`
// per cent of the values do not exceed.
[[nodiscard]] double Percentile(std::vector<double> values, double percent);

// The differences a[i] - b[i] of two sets measured in pairs; both the same size.
[[nodiscard]] std::vector<double> PairedDifferences(const std::vector<double>& a, const std::vector<double>& b);
