/*
 * Runs the benchmark groups named on the command line and prints their table. A DriverError from
 * any step ends the run with its message and exit code 1.
 */
#include "bench/bench.h"
#include "driver/driver.h"

#include <QGuiApplication>

#include <cstdio>

using namespace varnel;

/// varnel-bench [GROUP...]    measures the named groups, or all of them
int main(int argc, char** argv) try {
    Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    const QStringList wanted = QGuiApplication::arguments().mid(1);

    const std::vector<bench::Group>& groups = bench::Group::all();
    // Names are checked before anything is measured, so a mistyped one fails at once and not after
    // minutes of work.
    for (const QString& name : wanted)
        if (std::ranges::find(groups, name, &bench::Group::name) == groups.end())
            throw DriverError("There is no group " + name);

    bench::Samples::printHeading();
    for (const bench::Group& group : groups)
        if (wanted.isEmpty() || wanted.contains(group.name))
            group.measure();
    return 0;
} catch (const DriverError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
