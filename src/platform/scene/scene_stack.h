#pragma once

#include "platform/scene/scenes.h"
#include "platform/service.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <map>

namespace varnel {

/// The canvas and the scenes on it.
class SceneStack : public Service<SceneStack> {
public:
    explicit SceneStack(QQuickWindow& window);
    ~SceneStack();

    QQuickWindow& window() const { return window_; }
    QQuickItem& canvas() const { return *canvas_; }

    void requestLoad(const QString& name, bool alone);
    void requestUnload(const QString& name);
    void requestUnloadNewest();
    void applyRequests();
    void unloadAll();

    QStringList names() const;
    QString nameOfSceneWith(const QQuickItem* item) const;
    /// Every scene that a file provides.

    Node instantiate(const QString& templateName, Node parent, const QVariantMap& properties);
    Node keepOnTop(const QString& templateName);
    /// Builds a node from QML text, as tests do for their small scenes.
    Node instantiateText(const QByteArray& qml, Node parent);

private:
    struct Source {
        QString name;
        QString file;
        std::unique_ptr<QQmlComponent> compiled;
    };
    using Sources = std::map<QString, Source>; ///< By name in lower case.

    struct Loaded {
        QString name;
        Node root;
    };

    void findSources();
    QQmlComponent* compile(Sources& sources, const QString& name);
    Node create(QQmlComponent& component, QQuickItem& parent, const QVariantMap& properties);
    void load(const QString& name, bool alone);
    void unload(const Node& root);
    void coverLowerScenes();
    void fitCanvas();

    QQuickWindow& window_;
    std::unique_ptr<QQuickItem> canvas_; ///< Outlives the engine, whose theme is bound to it.
    QQmlEngine engine_;
    Sources scenes_;
    Sources templates_;
    std::vector<Loaded> loaded_;
    std::vector<Node> onTop_;
    std::vector<std::function<void()>> requests_;
};

} // namespace varnel
