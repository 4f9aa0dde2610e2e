/*
 * Answers questions about the running app by walking the live item tree and by reading components
 * through Qt's meta-object system. `shownItems` lists the visible items in the order they are
 * painted, and lookups search it backwards so that the topmost match wins; the input code builds
 * on the same list. `get` and `call` pick the newest component of a class by name and pass results
 * through `plain`, which puts node names in place of object pointers. Apart from `call`, which
 * runs a frame, nothing here moves game time.
 */
#include "driver/driver_state.h"

#include "platform/scene/component.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace varnel {
namespace {

constexpr QLatin1String textPrefix("text:");
constexpr std::size_t mostArguments = 8;

// Follows Qt Quick's painting order: children with negative z, the item itself, then the rest by
// rising z. Children at -1, 0 and 2 give child, item, child, child. Skipping a hidden item skips
// all below it.
void collectShown(QQuickItem& item, QList<QQuickItem*>& shown) {
    if (!item.isVisible() || item.opacity() == 0)
        return;
    QList<QQuickItem*> children = item.childItems();
    // Stable, because siblings of equal z are painted in the order in which they stand.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto firstInFront = std::ranges::find_if(children, [](auto* c) { return c->z() >= 0; });
    for (auto child = children.begin(); child != firstInFront; ++child)
        collectShown(**child, shown);
    shown.append(&item);
    for (auto child = firstInFront; child != children.end(); ++child)
        collectShown(**child, shown);
}

/// What the item itself shows, if it is a label or a field.
std::optional<QString> ownText(const QQuickItem& item) {
    // What is shown, not what was typed: a password field gives its mask characters.
    if (item.inherits("QQuickTextInput"))
        return item.property("displayText").toString();
    if (item.inherits("QQuickTextEdit") || (isLabel(item) && !item.property("isIcon").toBool()))
        return item.property("text").toString();
    return std::nullopt;
}

// Depth first, with the item's own text before its children's. A label whose text is empty also
// ends the search, since the optional then holds a value.
std::optional<QString> firstText(const QQuickItem& item) {
    if (const auto own = ownText(item))
        return own;
    for (const QQuickItem* child : item.childItems())
        if (const auto below = child->isVisible() ? firstText(*child) : std::nullopt)
            return below;
    return std::nullopt;
}

QQuickItem* findShown(QQuickWindow& window, const QString& target) {
    const QList<QQuickItem*> items = shownItems(window);
    const auto found = std::find_if(items.crbegin(), items.crend(), [&](const QQuickItem* item) {
        if (target.startsWith(textPrefix))
            return isLabel(*item) && ownText(*item) == target.sliced(textPrefix.size());
        return item->objectName() == target;
    });
    return found == items.crend() ? nullptr : *found;
}

Node anyNodeNamed(const Node& root, const QString& name) {
    const Node active = Node::find(name);
    return active ? active : root.child(name);
}

Component& newestOf(const QString& className) {
    const QByteArray qualified = "varnel::" + className.toLatin1();
    const QList<Component*> all = Component::all();
    const auto found = std::find_if(all.crbegin(), all.crend(),
                                    [&](const Component* one) { return one->inherits(qualified); });
    if (found == all.crend())
        throw DriverError("No loaded scene has a " + className);
    return **found;
}

/// Nodes and components become the names of their nodes.
QVariant plain(const QVariant& value) {
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const auto* object = value.value<QObject*>();
        if (const auto* component = qobject_cast<const Component*>(object))
            return component->node().name();
        return object ? QVariant(object->objectName()) : QVariant();
    }
    if (value.typeId() == QMetaType::QPointF)
        return QVariantList{value.toPointF().x(), value.toPointF().y()};
    if (value.typeId() != QMetaType::QVariantList)
        return value;
    QVariantList items = value.toList();
    std::ranges::transform(items, items.begin(), plain);
    return items;
}

// Counts down from the last method, where the most derived class has its own, so that they come
// before inherited ones. Overloads are told apart by the number of arguments, not by their types.
QMetaMethod operationOf(const QObject& object, const QString& name, qsizetype argumentCount) {
    const QMetaObject& type = *object.metaObject();
    for (int i = type.methodCount() - 1; i >= 0; --i)
        if (type.method(i).name() == name && type.method(i).parameterCount() == argumentCount)
            return type.method(i);
    throw DriverError(QString("No operation %1 takes %2 arguments").arg(name).arg(argumentCount));
}

} // namespace

QList<QQuickItem*> shownItems(QQuickWindow& window) {
    QList<QQuickItem*> shown;
    collectShown(*window.contentItem(), shown);
    return shown;
}

bool isLabel(const QQuickItem& item) {
    return item.inherits("QQuickText");
}

// A turned item gives the upright rectangle around it, and clipping by ancestors is not taken off.
QRectF windowArea(const QQuickItem& item) {
    return item.mapRectToScene(QRectF({}, item.size()));
}

bool Driver::sees(const QString& target) const {
    return findShown(state_->window, target) != nullptr;
}

bool Driver::showsSpinner() const {
    return std::ranges::any_of(shownItems(state_->window), [](const QQuickItem* item) {
        return item->property("source") == "theme/spinner";
    });
}

Node Driver::node(const QString& target) const {
    if (QQuickItem* found = findShown(state_->window, target))
        return Node(found);
    // The tree search also reaches items that are not shown, which tells a hidden target from a
    // missing one.
    const bool exists = bool(Node(state_->window.contentItem()).child(target));
    throw DriverError(target + (exists ? " is hidden" : " is missing"));
}

QRectF Driver::areaOf(const QString& target) const {
    return areaOf(node(target));
}

QRectF Driver::areaOf(const Node& node) const {
    return windowArea(*node.item());
}

QString Driver::text(const QString& target) const {
    return firstText(*node(target).item()).value_or("");
}

QList<Driver::Seen> Driver::nodes() const {
    QList<Seen> seen;
    for (const QQuickItem* item : shownItems(state_->window)) {
        // A button named "play" with an unnamed label "Play" gives two entries, both with that
        // text: the named one takes it from below.
        const bool isNamed = !item->objectName().isEmpty();
        if (isNamed || !ownText(*item).value_or("").isEmpty())
            seen.append({item->objectName(), firstText(*item).value_or(""), windowArea(*item),
                         item->isEnabled()});
    }
    return seen;
}

QVariant Driver::get(const QString& className, const QString& field) const {
    const Component& component = newestOf(className);
    const QMetaObject& type = *component.metaObject();
    // QML spells a field's first letter in lower case.
    for (const QString& name : {field, field.left(1).toLower() + field.mid(1)})
        if (const int index = type.indexOfProperty(qUtf8Printable(name)); index >= 0)
            return plain(type.property(index).read(&component));
    throw DriverError(className + " has no field " + field);
}

QVariant Driver::call(const QString& className, const QString& operation, QVariantList arguments) {
    Component& component = newestOf(className);
    const QMetaMethod method = operationOf(component, operation, arguments.size());
    std::array<QGenericArgument, mostArguments> passed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        QVariant& argument = arguments[i];
        // A protocol line cannot hold an object, so the caller names a node and its object is
        // looked up, in hidden parts too.
        if (type.flags().testFlag(QMetaType::PointerToQObject)) {
            const Node root(state_->window.contentItem());
            argument = QVariant::fromValue(anyNodeNamed(root, argument.toString()).object());
        }
        // Converted in place: `passed` keeps bare pointers into `arguments`, whose values must
        // have the exact parameter type and stay put until the call is over.
        if (!argument.convert(type))
            throw DriverError(QString("Argument %1 is no %2").arg(i + 1).arg(type.name()));
        passed.at(i) = QGenericArgument(type.name(), argument.constData());
    }

    const bool hasResult = method.returnType() != QMetaType::Void;
    // Holds a default value of the return type, so that `invoke` has memory to write the result
    // to.
    QVariant result = hasResult ? QVariant(method.returnMetaType()) : QVariant();
    const auto into = hasResult ? QGenericReturnArgument(method.typeName(), result.data())
                                : QGenericReturnArgument();
    const auto invoke = [&](auto... each) { return method.invoke(&component, into, each...); };
    if (!std::apply(invoke, passed))
        throw DriverError("Cannot call " + operation);
    // Before the frame, in which an object that the result points to may be deleted.
    result = plain(result);
    frame();
    return result;
}

} // namespace varnel
