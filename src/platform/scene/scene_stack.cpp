/*
 * Keeps QML scenes stacked on one scaled canvas and builds nodes from templates. The functions in
 * scenes:: forward to the running SceneStack; its request methods only queue a closure, which
 * applyRequests() later runs in order before it works out which scenes are covered. Templates and
 * QML text are built at once instead. Everything built goes through create(), and what comes from
 * a file first through compile(). loaded_ lists scenes oldest first, so its back is the newest.
 */
#include "platform/scene/scene_stack.h"

#include "platform/log.h"
#include "platform/scene/items.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/node_data.h"
#include "platform/ui/picture.h"

#include <QDirIterator>
#include <QQmlContext>

namespace varnel {
namespace {

constexpr QSizeF designSize{1280, 720};
constexpr QSizeF largestSize{1600, 960}; // 20:9 and 4:3
// Depth orders siblings only: 1000 lifts an overlay over its own scene's items, while that whole
// scene still lies under the nodes kept on top, at 1 on the canvas.
constexpr double overlayDepth = 1000;
constexpr double onTopDepth = 1; // Scenes lie at 0.

struct Alias {
    QString name;
    QString scene;
};

// A function's static is built on first use, so alias() works while other files' statics are still
// being initialised, before a SceneStack exists.
std::map<QString, Alias>& aliases() {
    static std::map<QString, Alias> byLowerCaseName;
    return byLowerCaseName;
}

} // namespace

SceneStack::SceneStack(QQuickWindow& window)
    : window_(window), canvas_(std::make_unique<QQuickItem>()) {
    engine_.addImportPath("qrc:/qml");
    engine_.rootContext()->setContextProperty("canvasItem", canvas_.get());
    canvas_->setParentItem(window.contentItem());
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    NodeData::of(*canvas_).setPivot({0, 0});
    QObject::connect(&window, &QWindow::widthChanged, canvas_.get(), [this] { fitCanvas(); });
    QObject::connect(&window, &QWindow::heightChanged, canvas_.get(), [this] { fitCanvas(); });
    fitCanvas();
    findSources();
}

SceneStack::~SceneStack() {
    for (const Node& node : onTop_)
        if (node)
            LifeCycle::current().destroyNow(*node.object());
}

// Zooms so that 1280 by 720 fits, and gives spare room to the canvas up to largestSize. A window
// of 3000 by 1080 has zoom 1.5 and room for 2000 by 720; the canvas gets 1600 by 720, which leaves
// 300 window pixels on either side.
void SceneStack::fitCanvas() {
    // At least 1 by 1, so that zoom stays above zero for the division below.
    const QSizeF room = window_.size().expandedTo({1, 1});
    const double zoom =
        std::min(room.width() / designSize.width(), room.height() / designSize.height());
    const QSizeF size = (room / zoom).boundedTo(largestSize);
    const QSizeF margins = room - size * zoom;
    window_.contentItem()->setSize(room);
    canvas_->setSize(size);
    canvas_->setScale(zoom);
    canvas_->setPosition(QPointF(margins.width() / 2, margins.height() / 2).toPoint());
    canvas_->setClip(margins.width() > 1 || margins.height() > 1);
    Picture::redrawAllBelow(*canvas_);
}

void SceneStack::findSources() {
    QDirIterator files(":/src", {"*.scene.qml", "*.template.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        Sources& sources = file.completeSuffix() == "scene.qml" ? scenes_ : templates_;
        sources[file.baseName().toLower()] = {file.baseName(), "qrc" + file.filePath(), nullptr};
    }
}

QQmlComponent* SceneStack::compile(Sources& sources, const QString& name) {
    const auto found = sources.find(name.toLower());
    if (found == sources.end()) {
        logWarning(QString("There is no %1 \"%2\"")
                       .arg(&sources == &scenes_ ? "scene" : "template", name));
        return nullptr;
    }
    Source& source = found->second;
    // A component that failed stays cached too: later calls log its errors again without another
    // compile.
    if (!source.compiled)
        source.compiled = std::make_unique<QQmlComponent>(&engine_, QUrl(source.file));
    if (source.compiled->isReady())
        return source.compiled.get();
    qWarning().noquote() << source.compiled->errorString();
    return nullptr;
}

Node SceneStack::create(QQmlComponent& component, QQuickItem& parent,
                        const QVariantMap& properties) {
    // Creation is split in two so that properties and parents are in place before completeCreate()
    // evaluates bindings and runs Component.onCompleted.
    QObject* object = component.beginCreate(engine_.rootContext());
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        component.setInitialProperties(item, properties);
        // The QObject parent owns the item; the parent item places it in the visual tree.
        item->setParent(&parent);
        item->setParentItem(&parent);
    }
    if (object)
        component.completeCreate();
    if (component.isError())
        qWarning().noquote() << component.errorString();
    return Node(object);
}

void SceneStack::requestLoad(const QString& name, bool alone) {
    requests_.emplace_back([=, this] { load(name, alone); });
}

void SceneStack::requestUnload(const QString& name) {
    requests_.emplace_back([=, this] {
        // The search runs with the request, so a scene queued for loading earlier in the same
        // frame is found.
        const auto found = std::ranges::find(loaded_, name.toLower(),
                                             [](const Loaded& one) { return one.name.toLower(); });
        if (found == loaded_.end())
            logWarning(QString("The scene \"%1\" is not loaded").arg(name));
        else
            unload(Node(found->root));
    });
}

void SceneStack::requestUnloadNewest() {
    if (!loaded_.empty())
        requests_.emplace_back([this, root = loaded_.back().root] { unload(root); });
}

void SceneStack::applyRequests() {
    // A scene's root may have been destroyed outside unload(). Its entry goes first, and a changed
    // count means that the cover must be worked out again even without requests.
    const std::size_t loadedBefore = loaded_.size();
    std::erase_if(loaded_, [](const Loaded& scene) { return !scene.root; });
    if (requests_.empty() && loaded_.size() == loadedBefore)
        return;
    // Emptying the queue first lets a running request queue others; those wait for the next call.
    for (const auto& request : std::exchange(requests_, {}))
        request();
    coverLowerScenes();
    engine_.collectGarbage();
}

void SceneStack::load(const QString& name, bool alone) {
    const auto alias = aliases().find(name.toLower());
    const bool isAlias = alias != aliases().end();
    // Compiling comes before unloadAll(), so an unknown or faulty scene leaves the loaded ones in
    // place. An alias wins over a file of the same name.
    QQmlComponent* component = compile(scenes_, isAlias ? alias->second.scene : name);
    if (!component)
        return;
    if (alone)
        unloadAll();
    const QString properName = isAlias ? alias->second.name : scenes_[name.toLower()].name;
    if (const Node root = create(*component, *canvas_, {})) {
        loaded_.push_back({properName, root});
        root.item()->forceActiveFocus();
        LifeCycle::current().settle();
    }
}

void SceneStack::unload(const Node& root) {
    // Callers pass a copy of the root, since this erases the entry that a reference into loaded_
    // would point to. Erasing comes first, so code run by the destruction no longer finds the
    // scene listed.
    std::erase_if(loaded_, [&](const Loaded& scene) { return scene.root == root; });
    if (root)
        LifeCycle::current().destroyNow(*root.object());
}

void SceneStack::unloadAll() {
    while (!loaded_.empty())
        unload(Node(loaded_.back().root));
}

void SceneStack::coverLowerScenes() {
    bool isCovered = false;
    // From the newest down, everything below the first opaque scene is hidden. With A at the
    // bottom, then an opaque B, then C, both C and B show and A does not.
    for (auto scene = loaded_.crbegin(); scene != loaded_.crend(); ++scene) {
        // Hiding the item would deactivate it. Disabling it keeps the Tab key out of it.
        scene->root.setAlpha(isCovered ? 0 : 1);
        scene->root.item()->setEnabled(!isCovered);
        isCovered = isCovered || scene->root.get("opaque").toBool();
    }
    if (!loaded_.empty())
        loaded_.back().root.item()->forceActiveFocus();
}

QStringList SceneStack::names() const {
    QStringList names;
    for (const Loaded& scene : loaded_)
        names.append(scene.name);
    return names;
}

QString SceneStack::nameOfSceneWith(const QQuickItem* item) const {
    // isAncestorOf() is false for the item itself, hence the separate comparison. An item outside
    // the scenes, such as one kept on top, gives an empty string.
    for (const Loaded& scene : loaded_)
        if (scene.root && (scene.root.item() == item || scene.root.item()->isAncestorOf(item)))
            return scene.name;
    return {};
}

Node SceneStack::instantiate(const QString& templateName, Node parent,
                             const QVariantMap& properties) {
    // With neither a parent nor a loaded scene there is nothing to hold an overlay, and the result
    // is an empty node.
    const bool isOverlay = !parent;
    if (isOverlay && !loaded_.empty())
        parent = loaded_.back().root;
    QQmlComponent* component = compile(templates_, templateName);
    if (!component || !parent)
        return {};
    const Node node = create(*component, *parent.item(), properties);
    if (node && isOverlay) {
        node.item()->setZ(overlayDepth);
        node.item()->forceActiveFocus();
    }
    LifeCycle::current().settle();
    return node;
}

Node SceneStack::keepOnTop(const QString& templateName) {
    QQmlComponent* component = compile(templates_, templateName);
    const Node node = component ? create(*component, *canvas_, {}) : Node();
    if (node) {
        node.item()->setZ(onTopDepth);
        onTop_.push_back(node);
    }
    LifeCycle::current().settle();
    return node;
}

Node SceneStack::instantiateText(const QByteArray& qml, Node parent) {
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl("qrc:/text.qml"));
    const Node node = create(component, parent ? *parent.item() : *canvas_, {});
    if (node && !parent)
        loaded_.push_back({"text", node});
    LifeCycle::current().startNewcomers();
    return node;
}

Wait scenes::load(const QString& name) {
    SceneStack::current().requestLoad(name, true);
    return nextFrame();
}

Wait scenes::add(const QString& name) {
    SceneStack::current().requestLoad(name, false);
    return nextFrame();
}

Wait scenes::unload(const QString& name) {
    SceneStack::current().requestUnload(name);
    return nextFrame();
}

Wait scenes::unloadNewest() {
    SceneStack::current().requestUnloadNewest();
    return nextFrame();
}

QStringList scenes::loaded() {
    return SceneStack::current().names();
}

bool scenes::isLoaded(const QString& name) {
    // A scene loaded through an alias is listed under the alias, so its file's name does not match
    // here.
    return loaded().contains(name, Qt::CaseInsensitive);
}

int scenes::count() {
    return static_cast<int>(loaded().size());
}

bool scenes::alias(const QString& name, const QString& scene) {
    aliases()[name.toLower()] = {name, scene};
    return true;
}

Node instantiate(const QString& templateName, Node parent, const QVariantMap& properties) {
    return SceneStack::current().instantiate(templateName, parent, properties);
}

Node scenes::keepOnTop(const QString& templateName) {
    return SceneStack::current().keepOnTop(templateName);
}

} // namespace varnel
