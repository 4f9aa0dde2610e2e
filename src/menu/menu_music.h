#pragma once

#include "platform/audio/audio_source.h"

namespace varnel {

/// A screen's music. It follows the sound switch and is silent while another scene is in front.
class MenuMusic : public AudioSource {
    Q_OBJECT

public:
    /// For something inside the same scene that brings music of its own.
    SCENE_VALUE(bool, hushed, false)

protected:
    void onCreate() override;
    void onUpdate() override;
};

} // namespace varnel
