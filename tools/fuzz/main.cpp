#include "fuzz/fuzz.h"
#include "fuzz/mutator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <iostream>

/// The sanitizers end the program with abort(), whose handler reports the input.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:halt_on_error=1:print_stacktrace=1";
}

namespace varnel {
namespace {

/// Damaged inputs that the parser took join the seeds, up to this many.
constexpr qsizetype largestPool = 2000;

/// The input under test, for the report of a sanitizer or an assertion that ends the program.
QByteArray current;
qint64 slowestSoFar = 0; ///< ms

/// As a C++ string literal. Octal escapes have a fixed length, so no digit after one can join it.
std::string literal(const QByteArray& bytes) {
    std::string text = "\"";
    for (const char byte : bytes) {
        if (byte == '"' || byte == '\\')
            text += {'\\', byte};
        else if (byte >= ' ' && byte <= '~')
            text += byte;
        else
            text += QString::asprintf("\\%03o", uchar(byte)).toStdString();
    }
    return text + '"';
}

void reportInput() {
    std::cerr << "Input (" << current.size() << " bytes): " << literal(current) << '\n';
}

void reportAbortedInput(int) {
    reportInput();
    std::_Exit(EXIT_FAILURE);
}

/// Longer than any parser needs for the longest input, even under the sanitizers.
constexpr qint64 slowestMilliseconds = 2000;

[[noreturn]] void fail(const FuzzTarget& target, const char* fault) {
    std::cerr << target.name << ": " << fault << '\n';
    reportInput();
    std::exit(1);
}

/// Checks one input and says whether the parser took it; reports a fault and ends with status 1.
bool tryInput(const FuzzTarget& target, const QByteArray& input) {
    current = input;
    QElapsedTimer clock;
    clock.start();
    try {
        const bool isTaken = target.check(input);
        slowestSoFar = std::max(slowestSoFar, clock.elapsed());
        if (clock.elapsed() > slowestMilliseconds)
            fail(target, "the input took too long");
        return isTaken;
    } catch (const std::exception& fault) {
        fail(target, fault.what());
    }
}

void run(const FuzzTarget& target, double seconds, unsigned seed, qint64 mostInputs) {
    slowestSoFar = 0;
    QByteArrayList pool = target.seeds();
    for (const QByteArray& input : pool)
        tryInput(target, input);
    Mutator mutator(seed, target.tokens);
    QElapsedTimer clock;
    clock.start();
    qint64 inputs = 0;
    for (; inputs < mostInputs && clock.elapsed() < seconds * 1000; ++inputs) {
        const QByteArray input = mutator.mutate(pool[mutator.below(pool.size())], pool);
        if (!tryInput(target, input))
            continue;
        if (pool.size() < largestPool)
            pool.append(input);
        else
            pool[mutator.below(largestPool)] = input;
    }
    std::cout << target.name << ": " << inputs << " inputs in " << clock.elapsed() / 1000.0
              << " s, seed " << seed << ", slowest " << slowestSoFar << " ms, no fault\n";
}

/// Checks the input that a file holds, such as one that broke a promise before.
int replay(const FuzzTarget& target, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "Cannot read " << path.toStdString() << '\n';
        return 2;
    }
    const bool isTaken = tryInput(target, file.readAll());
    std::cout << target.name << ": " << (isTaken ? "taken" : "refused") << ", no fault\n";
    return 0;
}

int usage() {
    std::cerr << "Usage: varnel-fuzz TARGET|all SECONDS [SEED [MOST_INPUTS]]\n"
                 "       varnel-fuzz TARGET --replay FILE\n";
    for (const FuzzTarget* target : FuzzTarget::all())
        std::cerr << "  " << target->name << ": " << target->summary << '\n';
    return 2;
}

} // namespace
} // namespace varnel

int main(int argc, char** argv) {
    using namespace varnel;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || arguments.size() > 5)
        return usage();
    std::signal(SIGABRT, reportAbortedInput);
    if (arguments.size() == 4 && arguments[2] == "--replay") {
        for (const FuzzTarget* target : FuzzTarget::all())
            if (arguments[1] == target->name)
                return replay(*target, arguments[3]);
        return usage();
    }
    const double seconds = arguments[2].toDouble();
    const unsigned seed = arguments.value(3, "1").toUInt();
    const qint64 mostInputs = arguments.value(4, QString::number(INT64_MAX)).toLongLong();
    bool found = false;
    for (const FuzzTarget* target : FuzzTarget::all()) {
        if (arguments[1] == "all" || arguments[1] == target->name) {
            run(*target, seconds, seed, mostInputs);
            found = true;
        }
    }
    return found ? 0 : usage();
}
