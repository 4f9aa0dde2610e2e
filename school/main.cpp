/*
 * Reads the command line, then either prints the demo accounts or serves the school until SIGINT
 * or SIGTERM. Serving sets things up in order: signals, records, identity, server, and last the
 * event loop, which blocks until a signal's byte arrives through the pipe. An exception on the way
 * becomes one line on stderr and a failing exit status.
 */
#include "school/certificate.h"
#include "school/school.h"
#include "school/seed.h"
#include "school/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <csignal>
#include <iostream>

using namespace varnel::school;

namespace {

/// A signal handler may do next to nothing, so it wakes the event loop through a pipe.
void quitOnSignals(QCoreApplication& application) {
    // Static, because a signal handler can capture nothing and must still find the pipe.
    static int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe");
    const auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { std::ignore = write(pipeEnds[1], "", 1); });
}

quint16 portNumber(const QString& text) {
    bool isNumber = false;
    // toUShort also fails on overflow: "65535" passes, while "65536" and "-1" are refused.
    const quint16 port = text.toUShort(&isNumber);
    if (!isNumber)
        throw std::runtime_error("--port takes a number from 0 to 65535");
    return port;
}

int serve(QCoreApplication& application, const QString& dataFolder, quint16 port) {
    if (dataFolder.isEmpty())
        throw std::runtime_error("--data DIR is needed; see --help");
    quitOnSignals(application);
    // Declared before the server, so that it is destroyed after it.
    School school(dataFolder, VARNEL_SCHOOL_MEDIA);
    const Server server(school, loadOrMakeIdentity(dataFolder), port);
    // endl flushes, so a program reading this through a pipe gets the address before exec blocks.
    std::cout << server.rootAddress().toStdString() << std::endl;
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("A local stand-in for the school network's web service.");
    options.addHelpOption();
    options.addOptions({{"data", "Where the school keeps its records.", "DIR"},
                        {"port", "The port to listen on; 0 picks one. Default: 8443.", "N", "8443"},
                        {"accounts", "Print the demo accounts and exit."}});
    // Handles --help and unknown options by itself and ends the process there.
    options.process(application);

    try {
        if (!options.isSet("accounts"))
            return serve(application, options.value("data"), portNumber(options.value("port")));
        std::cout << demoAccountsTable().toStdString();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "varnel-school: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
