#pragma once

#include <QString>

#include <functional>
#include <vector>

/// The benchmark. Each file of this folder is one group of measurements:
///
///     const bench::Group group{"menu", [] { ... samples.report("open the shelf", 16); }};
namespace varnel::bench {

class Group {
public:
    Group(const char* name, void (*measure)());

    static const std::vector<Group>& all();

    const char* name;
    void (*measure)();
};

/// How long one piece of work took, each time it was done.
class Samples {
public:
    void time(const std::function<void()>& work);
    /// A figure measured some other way, such as another process's memory or time.
    void add(double value);

    /// Prints a line of the table. The budget is for the 99th percentile on the wall clock, or of
    /// the figures added.
    void report(const QString& what, double budgetMilliseconds) const;

    static void printHeading();

private:
    std::vector<double> wall_;
    /// The main thread's own time, which other programs on the machine hardly change.
    std::vector<double> processor_;
};

} // namespace varnel::bench
