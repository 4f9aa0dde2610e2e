/*
 * Answers questions about the machine and passes a few requests on to it. What concerns the window
 * or canvas goes through the current SceneStack, so there must be one; the rest asks Qt, the C
 * library or the session bus. Requests that reach beyond the app, to the screen saver or a
 * browser, are held back in runs without real devices.
 */
#include "platform/device/device.h"

#include "platform/log.h"
#include "platform/scene/scene_stack.h"
#include "platform/settings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QNetworkInterface>
#include <QQuickItem>
#include <QScreen>
#include <QThread>

#include <unistd.h>

namespace varnel {
namespace {

QQuickWindow& window() {
    return SceneStack::current().window();
}

// Pages times bytes per page: 2097152 pages of 4096 bytes make 8192 MiB.
long memoryMebibytes() {
    return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / (1024 * 1024);
}

QString describeInterface(const QNetworkInterface& network) {
    // One arg() call with five strings fills all the markers at once, so an interface name that
    // itself contains "%2" is left as it is.
    return QString("Network interface: %1, type %2, address %3, receive only: %4, multicast: %5")
        .arg(network.humanReadableName(), QVariant::fromValue(network.type()).toString(),
             network.hardwareAddress(), "no",
             network.flags().testFlag(QNetworkInterface::CanMulticast) ? "yes" : "no");
}

} // namespace

// Settled when the app is built, not asked of the running system.
device::Kind device::kind() {
#if defined(Q_OS_ANDROID)
    return Kind::Android;
#elif defined(Q_OS_IOS)
    return Kind::IPhone;
#else
    return Kind::Desktop;
#endif
}

QSizeF device::screenSize() {
    return SceneStack::current().canvas().size();
}

void device::enterFullScreen() {
    if (kind() != Kind::Desktop)
        window().showFullScreen();
}

QString device::resolutionText() {
    const QScreen& screen = *window().screen();
    return QString("%1 x %2 @ %3Hz")
        .arg(screen.size().width())
        .arg(screen.size().height())
        .arg(qRound(screen.refreshRate()));
}

// Resizes the window alone; the display keeps its mode, and resolutionText() goes on reporting
// that.
void device::setResolution(int width, int height) {
    window().resize(width, height);
}

void device::keepAwake() {
    if (!settings().usesRealDevices)
        return;
    // The desktop lifts the request by itself when the app leaves the bus.
    constexpr auto screenSaver = "org.freedesktop.ScreenSaver";
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        screenSaver, "/org/freedesktop/ScreenSaver", screenSaver, "Inhibit");
    inhibit << "Varnel"
            << "A lesson is on the screen";
    // Sent without waiting for an answer, so a desktop that lacks this service causes no delay.
    QDBusConnection::sessionBus().send(inhibit);
}

void device::openInBrowser(const QString& address) {
    // Logged in every run, so that one without real devices still shows the address.
    logDebug("Opening in the browser: " + address);
    if (settings().usesRealDevices && !QDesktopServices::openUrl(QUrl(address)))
        logWarning("No browser could be opened");
}

QStringList device::describe() {
    // Asks the scene graph, not the hardware; a backend other than "software" is listed as OpenGL.
    const bool drawsInSoftware = QQuickWindow::sceneGraphBackend() == "software";
    QStringList lines{
        QString("Graphics device: ") + (drawsInSoftware ? "software" : "OpenGL"),
        "Operating system: " + QSysInfo::prettyProductName(),
        QString("Processor: %1, %2 cores")
            .arg(QSysInfo::currentCpuArchitecture())
            .arg(QThread::idealThreadCount()),
        QString("Memory: %1 MiB").arg(memoryMebibytes()),
        QString("Device type: ") + (kind() == Kind::Desktop ? "desktop" : "handheld"),
        "Device model: " + QSysInfo::machineHostName(),
        "Device identifier: " + QSysInfo::machineUniqueId(),
    };
    for (const QNetworkInterface& network : QNetworkInterface::allInterfaces())
        lines.append(describeInterface(network));
    return lines;
}

} // namespace varnel
