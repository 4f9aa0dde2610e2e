#pragma once

#include "worlds/adventure/scenery/scenery_template.h"
#include "worlds/adventure/stage/triggers.h"

namespace varnel {

/// Puts a stage's first scenery part into its node, "CenarioInstanciado". Each part's marker
/// brings in the next.
class FirstScenery : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(int, stage, 1)

protected:
    void onCreate() override;
};

/// A scenery marker: brings in a part ahead of the character and takes away one behind it.
class ControleCenario : public StageTrigger {
    Q_OBJECT

public:
    SCENE_VALUE(int, numParteCenariIntancia, 0)
    SCENE_VALUE(int, idParteRemovida, 0)
    /// False: the marker only removes.
    SCENE_VALUE(bool, vaiInstanciar, false)

protected:
    void onPlayerEnter() override;

private:
    Routine insereCenario3();

    std::optional<SceneryTemplate> paraInstanciar;
};

} // namespace varnel
