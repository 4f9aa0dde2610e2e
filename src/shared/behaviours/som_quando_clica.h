#pragma once

#include "platform/platform.h"

namespace varnel {

/// Answers every press on the screen with a sound effect, but not in quick succession.
class somQuandoClica : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QString, audio, "Sons/Efeitos/click")

protected:
    void onUpdate() override;

private:
    Routine volta();
    /// The pause also ends when the node is hidden during it.
    bool tocando() const { return pause_.isRunning(); }

    RoutineHandle pause_;
};

} // namespace varnel
