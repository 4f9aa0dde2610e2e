/*
 * Runs the registered kind of stress that the first argument names, with the given count and seed,
 * and exits with 0 when it finishes, 1 on a DriverError and 2 after printing the usage for
 * arguments that match no kind.
 */
#include "driver/driver.h"
#include "stress/stress.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace varnel;
    Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    for (const Stress* stress : Stress::all()) {
        if (arguments.size() == 4 && arguments[1] == stress->name) {
            stress->run(arguments[2].toInt(), arguments[3].toUInt());
            return 0;
        }
    }
    std::cerr << "Usage: varnel-stress KIND COUNT SEED\n";
    for (const Stress* stress : Stress::all())
        std::cerr << "  " << stress->name << ": " << stress->summary << '\n';
    return 2;
} catch (const varnel::DriverError& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
