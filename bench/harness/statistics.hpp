#pragma once

#include <vector>

// Order statistics of a set of measurements; each takes a non-empty set.
[[nodiscard]] double Median(std::vector<double> values);

// The nearest-rank percentile: the smallest value that at least `percent`
// per cent of the values do not exceed.
[[nodiscard]] double Percentile(std::vector<double> values, double percent);

// Two sets measured in pairs, both the same size: the differences a[i] - b[i],
// and the ratios a[i] / b[i].
[[nodiscard]] std::vector<double> PairedDifferences(const std::vector<double>& a, const std::vector<double>& b);
[[nodiscard]] std::vector<double> PairedRatios(const std::vector<double>& a, const std::vector<double>& b);
