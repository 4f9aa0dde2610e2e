/*
 * Answers JSON commands from standard input, one line each, on a single driver that lives until
 * the input ends. Without a service address it first starts a local school and points the driver
 * at it. A DriverError that reaches main ends the process with status 1.
 */
#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/local_school.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

using namespace varnel;

QSize sizeFrom(const QString& text) {
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    // Text that is not a number becomes 0, so "1280" gives 1280 by 0 and is refused, as is
    // "800x600x2".
    if (size.isEmpty())
        throw DriverError("--size must look like 1280x720");
    return size;
}

Driver::Options readOptions() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Varnel without a display. It reads one JSON array per "
                                     "line and answers each with one line.");
    parser.addHelpOption();
    parser.addOptions({
        {"service", "The service root; without it a fresh local school is started.", "URL"},
        {"ca", "The service's certificate.", "FILE"},
        {"probe", "The address of the internet probe.", "URL"},
        {"data", "The app's data folder.", "DIR"},
        {"size", "The window's size.", "WxH", "1280x720"},
        {"mic", "What the microphone hears.", "FILE.wav"},
    });
    // Needs the application object to exist, and ends the process itself on --help or an unknown
    // option.
    parser.process(*qApp);
    return {.service = parser.value("service"),
            .certificate = parser.value("ca"),
            .probe = parser.value("probe"),
            .data = parser.value("data"),
            .size = sizeFrom(parser.value("size")),
            .microphone = parser.value("mic")};
}

} // namespace

int main(int argc, char** argv) try {
    Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    Driver::Options options = readOptions();
    // Declared before the driver so that it is destroyed after it: the school outlasts its user.
    std::optional<LocalSchool> school;
    if (options.service.isEmpty()) {
        options.service = school.emplace().root();
        options.certificate = school->certificate();
    }

    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);)
        if (const QByteArray command = QByteArray::fromStdString(line).trimmed();
            !command.isEmpty())
            std::cout << answerLine(driver, command).toStdString() << std::endl;
    return 0;
} catch (const DriverError& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
