#pragma once

#include "platform/platform.h"

// Components that put a developer's device into a wanted state. They erase or fake a pupil's
// progress, so no scene that a user can reach may carry them.

namespace varnel {

/// Shows how preferences are written and read.
class playerprefs : public Component {
    Q_OBJECT

protected:
    void onStart() override;
};

/// Erases every preference, or only moves the children's map to the step `fase`.
class zeraPF : public Component {
    Q_OBJECT

public:
    SCENE_VALUE_AS(bool, PodeMudar, podeMudar, true)
    SCENE_VALUE(bool, zeraTudo, true)
    SCENE_VALUE(int, fase, 0)

protected:
    void onStart() override;
};

class completaJogos : public Component {
    Q_OBJECT

public:
    /// Marks every activity of the current book as done on the children's map.
    Q_INVOKABLE void completarJogos();
};

} // namespace varnel
