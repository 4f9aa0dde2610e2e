#pragma once

#include "platform/scene/component.h"

#include <QVariantList>

// Fields of a component that its scene sets. Each macro declares a member and its QML property:
//
//     SCENE_NODE(Label, txtTitulo)                    txtTitulo: title
//     SCENE_NODES(Node, stars)                        stars: [first, second]
//     SCENE_LINK(AudioSource, tocador)                tocador: speaker
//     SCENE_VALUE(double, tempo, 1.5)                 tempo: 3
//
// A QML property cannot start with a capital, so such a member gives its QML name beside its own:
//
//     SCENE_NODE_AS(Button, BtnEntrar, btnEntrar)     btnEntrar: signIn
//
// A node without a name takes that of the first SCENE_NODE that holds it.

namespace varnel {

/// A guarded reference to a component, whose class need only be declared where the field is.
template <class T>
class Link {
public:
    Link() = default;
    Link(QObject* component) : object_(component) {}

    T* get() const { return dynamic_cast<T*>(object_.data()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    QObject* object() const { return object_; }

private:
    QPointer<QObject> object_;
};

namespace detail {

inline Node namedNode(QObject* item, const char* fieldName) {
    if (item && item->objectName().isEmpty())
        item->setObjectName(fieldName);
    return Node(item);
}

template <class T>
QList<T> nodesFrom(const QVariantList& items) {
    QList<T> nodes;
    for (const QVariant& item : items)
        nodes.append(T(Node(item.value<QObject*>())));
    return nodes;
}

template <class T>
QVariantList itemsOf(const QList<T>& nodes) {
    QVariantList items;
    for (const T& node : nodes)
        items.append(QVariant::fromValue(node.object()));
    return items;
}

} // namespace detail
} // namespace varnel

// clang-format off
#define SCENE_NODE_AS(Type, member, qmlName)                                                       \
    Q_PROPERTY(QObject* qmlName READ read_##member WRITE write_##member)                           \
    QObject* read_##member() const { return member.object(); }                                     \
    void write_##member(QObject* item) { member = varnel::detail::namedNode(item, #member); }      \
    Type member;

#define SCENE_NODES_AS(Type, member, qmlName)                                                      \
    Q_PROPERTY(QVariantList qmlName READ read_##member WRITE write_##member)                       \
    QVariantList read_##member() const { return varnel::detail::itemsOf(member); }                 \
    void write_##member(const QVariantList& items) {                                               \
        member = varnel::detail::nodesFrom<Type>(items);                                           \
    }                                                                                              \
    QList<Type> member;

#define SCENE_LINK_AS(Type, member, qmlName)                                                       \
    Q_PROPERTY(QObject* qmlName READ read_##member WRITE write_##member)                           \
    QObject* read_##member() const { return member.object(); }                                     \
    void write_##member(QObject* component) { member = component; }                                \
    varnel::Link<Type> member;

#define SCENE_VALUE_AS(Type, member, qmlName, initial)                                             \
    Q_PROPERTY(Type qmlName MEMBER member)                                                         \
    Type member = initial;

#define SCENE_NODE(Type, member) SCENE_NODE_AS(Type, member, member)
#define SCENE_NODES(Type, member) SCENE_NODES_AS(Type, member, member)
#define SCENE_LINK(Type, member) SCENE_LINK_AS(Type, member, member)
#define SCENE_VALUE(Type, member, initial) SCENE_VALUE_AS(Type, member, member, initial)
// clang-format on
