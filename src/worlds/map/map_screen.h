#pragma once

#include "platform/platform.h"

namespace varnel {

class AudioSource;
class BoxCollider;

/// What the map has beside its game: the music and the album button.
class MapScreen : public Component {
    Q_OBJECT
    Q_PROPERTY(int book READ book CONSTANT)

public:
    SCENE_LINK(AudioSource, music)
    SCENE_LINK(BoxCollider, characterCollider)
    /// Covers the map's back button, which lies just where an activity or an album has its own.
    SCENE_NODE(Node, doubleTapGuard)

    Q_INVOKABLE void openAlbum();

signals:
    /// The last activity or album over the map has closed.
    void uncovered();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    static int book();
    Routine playMusic();
    Routine guardAgainstDoubleTap();

    bool wasCovered_ = false;
};

} // namespace varnel
