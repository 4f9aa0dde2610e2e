#pragma once

#include "platform/audio/audio_source.h"

namespace varnel {

/// While it is enabled, the looping sounds outside its node are muted: the music of a screen that
/// stays loaded beneath one that must be listened to.
class Hush : public Component {
    Q_OBJECT

protected:
    void onEnable() override;
    void onDisable() override;

private:
    QList<QPointer<AudioSource>> muted_;
};

} // namespace varnel
