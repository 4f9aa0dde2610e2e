#pragma once

#include "platform/scene/node.h"

#include <QEvent>
#include <QRectF>
#include <QStringList>

#include <memory>
#include <stdexcept>

class QImage;

namespace varnel {

struct DriverError : std::runtime_error {
    explicit DriverError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// Runs the real app without a display, on a hand-stepped clock, and operates it as a user does.
/// Whatever a user could not do throws a DriverError. Every action is followed by one frame.
///
/// A target is a node's name, or "text:" and the exact text of a visible label; the topmost wins.
class Driver {
public:
    struct Options {
        QString service;
        QString certificate;
        QString probe; ///< The service root when empty.
        QString data;  ///< A temporary folder when empty.
        QSize size{1280, 720};
        QString microphone = {}; ///< A sound file that it hears; without one there is none.
    };

    struct Seen {
        QString name;
        QString text;
        QRectF area; ///< Window pixels.
        bool enabled;
    };

    /// Something a user could operate right now, without scrolling.
    struct Control {
        QString name; ///< Its own or its nearest ancestor's, and its text.
        QPointF point;
        bool takesText;
    };

    /// Call it before the application object is made.
    static void prepareProcess();

    explicit Driver(Options options);
    ~Driver();

    /// Closes the app and opens it again on the same data.
    void restart();
    void resize(QSize size);
    QString dataFolder() const;

    // Time. Outstanding requests finish between frames, so replies take no game time.
    void frame();
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition, double atMostSeconds = 30);
    /// Waits until the target is visible.
    void waitFor(const QString& target, double atMostSeconds = 30);
    /// Waits until the scene is the newest one.
    void waitForScene(const QString& name, double atMostSeconds = 30);

    // The user: driver_input.cpp
    void tap(const QString& target);
    void tapAt(QPointF point);
    void drag(const QString& from, const QString& to);
    void dragBetween(QPointF from, QPointF to);
    void pressAt(QPointF point);
    void moveTo(QPointF point);
    void release();
    void key(const QString& name);
    void setKeyDown(const QString& name, bool isDown);
    void type(const QString& target, const QString& text);
    void typeAtCaret(const QString& text);
    void paste(const QString& target, const QString& text);
    void choose(const QString& target, int index);
    /// Scrolls the target into view and gives the window point at which a tap would reach it.
    QPointF reach(const QString& target);
    QList<Control> controls() const;

    // Looking and reaching inside: driver_queries.cpp
    bool sees(const QString& target) const;
    bool showsSpinner() const;
    Node node(const QString& target) const;
    QRectF areaOf(const QString& target) const;
    QRectF areaOf(const Node& node) const;
    QString text(const QString& target) const;
    QList<Seen> nodes() const;
    QVariant get(const QString& className, const QString& field) const;
    QVariant call(const QString& className, const QString& operation, QVariantList arguments = {});

    QStringList scenes() const;
    void load(const QString& scene);
    void add(const QString& scene);
    /// Replaces the loaded scenes with one given as QML text, which needs no imports.
    Node loadText(const QByteArray& qml);

    /// Clips started since the last call.
    QStringList sounds();
    /// Debug lines and warnings since the last call.
    QStringList log();
    /// Every warning so far that came from Qt or a faulty scene.
    QStringList faults() const;

    /// Draws what has changed since the last call, as a window would.
    const QImage& draw();
    void shot(const QString& file);

private:
    struct State;

    void open();
    void finishRequests();
    void sendMouse(QEvent::Type type, QPointF point);
    void sendKey(QEvent::Type type, int key, const QString& text = {},
                 Qt::KeyboardModifiers modifiers = {});
    void stroke(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
    void emptyField(const QString& target);

    std::unique_ptr<State> state_;
};

} // namespace varnel
