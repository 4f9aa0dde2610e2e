/*
 * Runs varnel-school as a child process and takes the first line it prints as its root address,
 * which also supplies the port for a later start.
 */
#include "driver/local_school.h"

#include "driver/driver.h"

#include <QCoreApplication>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace varnel {

void LocalSchool::start() {
    // A test that crashes must not leave its school behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // An empty root yields port 0 on the first start; later starts reuse the port in root_.
    process_.start(QCoreApplication::applicationDirPath() + "/varnel-school",
                   {"--data", data_.path(), "--port", QString::number(QUrl(root_).port(0))});
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead())
            throw DriverError("The local school did not start");
    root_ = QString::fromUtf8(process_.readLine()).trimmed();
}

void LocalSchool::stop() {
    process_.terminate();
    process_.waitForFinished();
}

} // namespace varnel
