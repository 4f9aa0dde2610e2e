/*
 * Runs a virtual X server as a child process and reads its screen back as an image. The
 * constructor starts the server, learns its display number and connects; the environment then
 * points other programs at that display. Each look at the screen asks the server for all the
 * pixels afresh.
 */
#include "bench/x_display.h"

#include "driver/driver.h"

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <xcb/xcb.h>

namespace varnel::bench {
namespace {

constexpr int startMilliseconds = 10'000;
constexpr quint32 colourBits = 0x00FFFFFF;

} // namespace

XDisplay::XDisplay(QSize size) : size_(size), connection_(nullptr, xcb_disconnect) {
    // Set in the child before the server's program starts, so that the kernel ends the server even
    // if this process dies without running the destructor.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.setStandardErrorFile(QProcess::nullDevice());
    const QString screen = QString("%1x%2x24").arg(size.width()).arg(size.height());
    // The server picks a free display number and writes it to standard output once it is ready.
    // The line read below is thus both the name and the signal to go on: 99 becomes :99.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
    while (!server_.canReadLine())
        if (!server_.waitForReadyRead(startMilliseconds))
            throw DriverError("Xvfb did not start; is it installed?");
    name_ = ':' + QString::fromUtf8(server_.readLine()).trimmed();

    connection_.reset(xcb_connect(qPrintable(name_), nullptr));
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(connection_.get()))
        throw DriverError("Cannot reach the X server at " + name_);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
}

XDisplay::~XDisplay() {
    // Disconnects while the server is still running.
    connection_.reset();
    server_.terminate();
    server_.waitForFinished();
}

QProcessEnvironment XDisplay::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name_);
    return environment;
}

QImage XDisplay::screen() const {
    xcb_connection_t* connection = connection_.get();
    const xcb_get_image_cookie_t asked = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                                                       0, 0, size_.width(), size_.height(), ~0U);
    // The reply owns the pixels and is freed on return, hence the deep copy of the image below.
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection, asked, nullptr), std::free);
    if (!image)
        throw DriverError("The X server gave no picture of its screen");
    // A screen 24 bits deep comes as 32 bits a pixel, as Qt lays out RGB32.
    return QImage(xcb_get_image_data(image.get()), size_.width(), size_.height(),
                  QImage::Format_RGB32)
        .copy();
}

// One pixel unlike the first is enough. The mask drops the unused top byte, which says nothing
// about colour.
bool XDisplay::showsAPicture() const {
    const QImage pixels = screen();
    const auto* pixel = reinterpret_cast<const QRgb*>(pixels.constBits());
    const qsizetype count = pixels.sizeInBytes() / qsizetype(sizeof(QRgb));
    // A window's own background would be one colour too; a drawn frame has many.
    return std::any_of(pixel, pixel + count,
                       [first = *pixel & colourBits](QRgb p) { return (p & colourBits) != first; });
}

} // namespace varnel::bench
