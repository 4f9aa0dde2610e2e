#pragma once

#include "platform/platform.h"
#include "platform/video/video_player.h"

namespace varnel {

/// The video that ends the chosen book's Adventure.
class VideoFinal : public Component {
    Q_OBJECT

public:
    SCENE_LINK(VideoPlayer, videoPlayer)
    SCENE_NODE(Node, btOK)
    SCENE_VALUE_AS(QString, URLVideo, uRLVideo, {})

    Q_INVOKABLE void clickBtOK() { scenes::load("Modulos"); }

protected:
    void onStart() override { start(play()); }

private:
    Routine play();
};

} // namespace varnel
