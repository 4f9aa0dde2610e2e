#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>

#include <memory>

struct xcb_connection_t;

namespace varnel::bench {

/// A virtual X server of its own, without a window manager or a graphics processor, for as long
/// as this object lives. It tells from outside what the windows on it have drawn.
class XDisplay {
public:
    explicit XDisplay(QSize size);
    ~XDisplay();

    /// The environment in which a program opens its windows here.
    QProcessEnvironment environment() const;

    QImage screen() const;
    /// Whether the screen shows more than one colour, which neither the empty screen nor a window
    /// that has not drawn yet does.
    bool showsAPicture() const;

private:
    QSize size_;
    QProcess server_;
    QString name_;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    unsigned root_ = 0;
};

} // namespace varnel::bench
