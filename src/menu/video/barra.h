#pragma once

#include "platform/platform.h"
#include "platform/video/video_player.h"

namespace varnel {

/// The video's seek bar, with its play and step buttons. Its node is the filled part of the bar,
/// with the pivot at the left end.
class barra : public Component {
    Q_OBJECT

public:
    SCENE_LINK(VideoPlayer, videoPlayer)
    SCENE_NODE_AS(Label, PlayPausaTxt, playPausaTxt)
    /// Frames to step in every frame; 0 when no step button is held.
    SCENE_VALUE_AS(int, Quanto, quanto, 0)
    SCENE_VALUE(bool, barrando, false)

    Q_INVOKABLE void PausaPlay();
    Q_INVOKABLE void Avanca(int quanto);
    Q_INVOKABLE void InicioToqueBarra();
    Q_INVOKABLE void FimToqueBarra() { barrando = false; }

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void followPointer();
};

} // namespace varnel
