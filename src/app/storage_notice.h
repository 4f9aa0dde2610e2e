#pragma once

#include "platform/platform.h"

namespace varnel {

/// Tells the pupil, over every screen and in the interface language, that the device refuses to
/// store what he does, and that it is kept until the device takes it.
class StorageNotice : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, panel)
    SCENE_NODE(Label, title)
    SCENE_NODE(Label, message)

    /// Puts the notice over the scenes that the app loads from now on.
    static void keepOnTop();

protected:
    void onUpdate() override;

private:
    int shownLanguage_ = -1;
};

} // namespace varnel
