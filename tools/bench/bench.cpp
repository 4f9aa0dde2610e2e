/*
 * Keeps the list of benchmark groups and turns timed work into a line of the table. Groups add
 * themselves while static objects are constructed, and main reads the list afterwards.
 */
#include "bench/bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace varnel::bench {

namespace {

std::vector<Group>& groups() {
    // Made on first use, so it exists whichever source file's group is constructed first.
    static std::vector<Group> registered;
    return registered;
}

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double percent) {
    if (values.empty())
        return NAN;
    std::ranges::sort(values);
    // The nearest rank, counted from 1, so the result is a value that was measured: for 250 values
    // the 99th percentile is rank 248, index 247. The percent must be above 0.
    const double rank = std::ceil(percent / 100 * static_cast<double>(values.size()));
    return values[static_cast<std::size_t>(rank) - 1];
}

} // namespace

Group::Group(const char* name, void (*measure)()) : name(name), measure(measure) {
    groups().push_back(*this);
}

const std::vector<Group>& Group::all() {
    return groups();
}

void Samples::time(const std::function<void()>& work) {
    // The wall clock is read outermost, so its figure also spans the processor clock's readings.
    const double wallBefore = millisecondsOn(CLOCK_MONOTONIC);
    const double processorBefore = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    work();
    processor_.push_back(millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - processorBefore);
    wall_.push_back(millisecondsOn(CLOCK_MONOTONIC) - wallBefore);
}

void Samples::add(double value) {
    wall_.push_back(value);
}

void Samples::printHeading() {
    std::printf("%-44s %8s %8s %8s %8s %8s %8s\n", "milliseconds, unless named", "samples",
                "median", "p99", "worst", "cpu p99", "budget");
}

void Samples::report(const QString& what, double budgetMilliseconds) const {
    const double p99 = percentile(wall_, 99);
    // Figures that came through add have no processor time, hence the dash.
    const QString processorP99 =
        processor_.empty() ? "-" : QString::number(percentile(processor_, 99), 'f', 2);
    std::printf("%-44s %8zu %8.2f %8.2f %8.2f %8s %8.0f%s\n", qUtf8Printable(what), wall_.size(),
                percentile(wall_, 50), p99, percentile(wall_, 100), qUtf8Printable(processorP99),
                budgetMilliseconds, p99 <= budgetMilliseconds ? "" : "  OVER");
    std::fflush(stdout);
}

} // namespace varnel::bench
