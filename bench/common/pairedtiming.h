#ifndef LEXORN_BENCH_PAIREDTIMING_H
#define LEXORN_BENCH_PAIREDTIMING_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Compares two ways of doing the same work, a baseline and a candidate, in
// passes taken in turns, so that load from other processes weighs on both
// alike.
class PairedTiming
{
public:
    // Seconds for one pass of @p work over @p items.
    template<typename Items, typename Work>
    static double seconds(const Items &items, Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        int sum = 0;
        for (const auto &item : items)
            sum += work(item);
        benchmark::DoNotOptimize(sum);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    struct Result {
        // Median of the per-round ratios baseline time / candidate time:
        // 1 is as fast, below 1 slower.
        double ratio = 0;
        // Median seconds of one pass.
        double baselineSeconds = 0;
        double candidateSeconds = 0;
    };

    template<typename BaselineItems, typename Baseline, typename CandidateItems, typename Candidate>
    static Result compare(int rounds, const BaselineItems &baselineItems, Baseline baseline,
                          const CandidateItems &candidateItems, Candidate candidate)
    {
        std::vector<double> ratios;
        std::vector<double> baselineTimes;
        std::vector<double> candidateTimes;
        for (int round = 0; round < rounds; ++round) {
            double baselineTime = 0;
            double candidateTime = 0;
            if (round % 2 == 0) {
                baselineTime = seconds(baselineItems, baseline);
                candidateTime = seconds(candidateItems, candidate);
            } else {
                candidateTime = seconds(candidateItems, candidate);
                baselineTime = seconds(baselineItems, baseline);
            }
            ratios.push_back(baselineTime / candidateTime);
            baselineTimes.push_back(baselineTime);
            candidateTimes.push_back(candidateTime);
        }
        return {median(ratios), median(baselineTimes), median(candidateTimes)};
    }

    static double median(std::vector<double> values)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
};

#endif
