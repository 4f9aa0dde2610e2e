#pragma once

#include "platform/scene/node.h"
#include "worlds/adventure/scenery/stage_layout.h"

namespace varnel {

/// One part of a stage's layout, ready to be built from the templates of its pieces.
class SceneryTemplate {
public:
    /// "Prefabs/Parte3_KQ1_2" for part 3 of stage 2.
    static QString path(int part, int stage);
    /// The name of a part's node: "Parte3".
    static QString nodeName(int part);

    /// Nothing when the path names no part of a stage. A faulty layout is logged.
    static std::optional<SceneryTemplate> load(const QString& path);

    /// Builds the part, with its marker and the area beneath it that ends the run. `parent` must
    /// stand at the world's origin.
    Node instantiate(const Node& parent) const;

private:
    SceneryTemplate(StageLayout layout, int number) : layout_(std::move(layout)), number_(number) {}

    QVariantMap propertiesOf(const StageLayout::Piece& piece) const;

    StageLayout layout_;
    int number_;
};

} // namespace varnel
