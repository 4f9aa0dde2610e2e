/*
 * Plays the user: turns targets into window points and sends the window mouse and key events. A
 * tap by name goes through `reach`, which finds the item, scrolls it into view and throws if it is
 * disabled, out of sight or covered; a tap by point checks nothing. `isPressed` and `pointer` in
 * the state carry a press from one call to the next, until `release` ends it. Text goes to the
 * item with active focus, which `emptyField` gains by a tap before `type` and `paste`. The actions
 * end with a frame, so the app has had a step to react in.
 */
#include "driver/driver_state.h"

#include "platform/time/clock.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QQuickItem>

namespace varnel {
namespace {

constexpr int dragSteps = 12;

bool isClippedAt(const QQuickItem& item, QPointF point) {
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        if (above->clip() && !windowArea(*above).contains(point))
            return true;
    return false;
}

/// A label accepts the mouse only for the sake of links, and passes every other press on.
bool takesPressAt(const QQuickItem& item, QPointF point) {
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !isLabel(item) &&
           item.contains(item.mapFromScene(point)) && !isClippedAt(item, point);
}

// Goes from the frontmost item down to the target, which must be among the shown items, or the
// search would run past the end. The first item to take the press settles it: an enabled one
// inside the target acts for it, a disabled one inside makes the target count as disabled, and an
// enabled one elsewhere covers it. A disabled stranger is passed over.
void checkNothingCovers(QQuickItem& item, QPointF point, const QString& target) {
    const QList<QQuickItem*> items = shownItems(*item.window());
    for (auto above = items.crbegin(); *above != &item; ++above) {
        const QQuickItem& other = **above;
        if (!takesPressAt(other, point))
            continue;
        if (item.isAncestorOf(&other) && !other.isEnabled())
            throw DriverError(target + " is disabled");
        if (item.isAncestorOf(&other))
            return;
        if (other.isEnabled())
            throw DriverError(
                QString("%1 is covered by %2 \"%3\"")
                    .arg(target, other.metaObject()->className(), other.objectName()));
    }
}

/// Centres the item in every scroller around it that does not show it.
void scrollIntoView(QQuickItem& item) {
    // Inner scrollers come first; the centre is mapped anew for each view, since scrolling an
    // inner one has moved the item.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        const QPointF centre = item.mapToItem(view, item.boundingRect().center());
        const QRectF inside = view->boundingRect().adjusted(1, 1, -1, -1);
        if (!view->inherits("QQuickFlickable") || inside.contains(centre))
            continue;
        const auto scroll = [view](const QByteArray& axis, const char* extent, double size,
                                   double by) {
            // Say the content is 1000 high from origin 0, the view 400, `contentY` 100 and the
            // item's centre 800 down the view. Then `by` is 600 and `wanted` 700, but `room` is
            // 600, so the view stops at 600, its end, with the centre at 300.
            const double origin = view->property("origin" + axis).toDouble();
            const double room = std::max(0.0, view->property(extent).toDouble() - size);
            const double wanted = view->property("content" + axis).toDouble() + by;
            view->setProperty("content" + axis, std::clamp(wanted, origin, origin + room));
        };
        scroll("X", "contentWidth", view->width(), centre.x() - view->width() / 2);
        scroll("Y", "contentHeight", view->height(), centre.y() - view->height() / 2);
    }
}

QString describe(const QQuickItem& control) {
    const QQuickItem* named = &control;
    while (named->objectName().isEmpty() && named->parentItem())
        named = named->parentItem();
    const bool isButton = control.inherits("QQuickAbstractButton");
    return named->objectName() + ' ' + (isButton ? control.property("text").toString() : "");
}

int keyNamed(const QString& name) {
    const QKeySequence sequence(name);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw DriverError("There is no key " + name);
    return sequence[0].key();
}

// Names such as "Return" carry no text, while "a" types itself.
QString textOfKey(const QString& name) {
    return name == "Space" ? " " : name.size() == 1 ? name : QString();
}

/// Events carry game time, so that a flick is as fast as the frames say.
quint64 timestamp() {
    return static_cast<quint64>(gameClock().unscaledTime() * 1000);
}

} // namespace

QPointF Driver::reach(const QString& target) {
    QQuickItem& item = *node(target).item();
    if (!item.isEnabled())
        throw DriverError(target + " is disabled");
    scrollIntoView(item);
    const QRectF area = windowArea(item);
    // An item of 100 by 40 scaled to a hundredth covers 1 by 0.4 pixels and counts as out of
    // sight; one without a size of its own is not judged by this.
    const bool isShrunk = !item.size().isEmpty() && std::min(area.width(), area.height()) < 1;
    if (isShrunk || isClippedAt(item, area.center()) ||
        !QRectF({}, state_->window.size()).contains(area.center()))
        throw DriverError(target + " is out of sight");
    checkNothingCovers(item, area.center(), target);
    return area.center();
}

QList<Driver::Control> Driver::controls() const {
    QList<Control> found;
    // The enabled, mouse-accepting items already passed, which come in front of the next one. A
    // control's own child among them counts as a cover here, unlike in `checkNothingCovers`.
    QList<const QQuickItem*> above;
    const QList<QQuickItem*> items = shownItems(state_->window);
    for (auto next = items.crbegin(); next != items.crend(); ++next) {
        const QQuickItem& item = **next;
        if (!item.isEnabled() || !item.acceptedMouseButtons() || isLabel(item))
            continue;
        const QPointF centre = windowArea(item).center();
        const auto covers = [&](const QQuickItem* other) { return takesPressAt(*other, centre); };
        const bool takesText = item.flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
        if ((takesText || item.inherits("QQuickControl")) && takesPressAt(item, centre) &&
            QRectF({}, state_->window.size()).contains(centre) &&
            std::ranges::none_of(above, covers))
            found.append({describe(item), centre, takesText});
        above.append(&item);
    }
    return found;
}

void Driver::sendMouse(QEvent::Type type, QPointF point) {
    state_->pointer = point;
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Qt wants the buttons held after the event: a press includes the left one, a release does
    // not. Callers therefore set `isPressed` before they call this.
    const auto held = state_->isPressed ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, point, point, button, held, Qt::NoModifier);
    event.setTimestamp(timestamp());
    QCoreApplication::sendEvent(&state_->window, &event);
}

void Driver::pressAt(QPointF point) {
    state_->isPressed = true;
    sendMouse(QEvent::MouseButtonPress, point);
    frame();
}

void Driver::moveTo(QPointF point) {
    sendMouse(QEvent::MouseMove, point);
    frame();
}

void Driver::release() {
    state_->isPressed = false;
    sendMouse(QEvent::MouseButtonRelease, state_->pointer);
    frame();
}

void Driver::tap(const QString& target) {
    tapAt(reach(target));
}

void Driver::tapAt(QPointF point) {
    // Not `pressAt`, which would run a frame: press and release reach the app within the same one.
    state_->isPressed = true;
    sendMouse(QEvent::MouseButtonPress, point);
    release();
}

void Driver::drag(const QString& from, const QString& to) {
    // A statement of its own, because `reach` may scroll and so move the place that `areaOf`
    // measures; inside one call the order would be open.
    const QPointF start = reach(from);
    dragBetween(start, areaOf(to).center());
}

void Driver::dragBetween(QPointF from, QPointF to) {
    pressAt(from);
    // From 0 to 120 the moves go 10, 20 and so on, each with a frame of its own, and the last
    // lands on 120 exactly.
    for (int step = 1; step <= dragSteps; ++step)
        moveTo(from + (to - from) * step / dragSteps);
    frame(); // A finger rests before it lets go, which lets the physics see the drop.
    release();
}

void Driver::sendKey(QEvent::Type type, int key, const QString& text,
                     Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(type, key, modifiers, text);
    event.setTimestamp(timestamp());
    QCoreApplication::sendEvent(&state_->window, &event);
}

void Driver::stroke(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    sendKey(QEvent::KeyPress, key, text, modifiers);
    sendKey(QEvent::KeyRelease, key, text, modifiers);
}

void Driver::key(const QString& name) {
    stroke(keyNamed(name), textOfKey(name));
    frame();
}

void Driver::setKeyDown(const QString& name, bool isDown) {
    sendKey(isDown ? QEvent::KeyPress : QEvent::KeyRelease, keyNamed(name), textOfKey(name));
    frame();
}

void Driver::emptyField(const QString& target) {
    tap(target);
    const QQuickItem* focused = state_->window.activeFocusItem();
    const QQuickItem* field = node(target).item();
    const bool isInField = focused && (focused == field || field->isAncestorOf(focused) ||
                                       focused->isAncestorOf(field));
    if (!isInField || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw DriverError(target + " does not take text");
    stroke(Qt::Key_A, {}, Qt::ControlModifier);
    stroke(Qt::Key_Backspace);
}

void Driver::type(const QString& target, const QString& text) {
    emptyField(target);
    typeAtCaret(text);
}

void Driver::typeAtCaret(const QString& text) {
    // By code point, so that a character beyond 16 bits goes as one stroke, not as two halves. An
    // "a" is sent as key A with the text "a".
    for (const char32_t character : text.toStdU32String())
        stroke(character == '\n' ? int(Qt::Key_Return) : int(QChar::toUpper(character)),
               QString::fromUcs4(&character, 1));
    frame();
}

void Driver::paste(const QString& target, const QString& text) {
    emptyField(target);
    // Commits the text in one piece, as an input method does, with no key events. `emptyField` has
    // made sure that an item has focus.
    QInputMethodEvent insertion;
    insertion.setCommitString(text);
    QCoreApplication::sendEvent(state_->window.activeFocusItem(), &insertion);
    frame();
}

void Driver::choose(const QString& target, int index) {
    tap(target);
    const QString option = "option" + QString::number(index);
    // A failed choice closes the list before it throws, so that the list does not cover what the
    // next command taps.
    if (!sees(option)) {
        tapAt({1, 1}); // Closes the list.
        throw DriverError(QString("%1 has no option %2").arg(target).arg(index));
    }
    tap(option);
}

} // namespace varnel
