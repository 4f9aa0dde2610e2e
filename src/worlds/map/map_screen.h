#pragma once

#include "platform/platform.h"

namespace varnel {

class AudioSource;
class BoxCollider;

/// What the map has beside its game: the scenery, the music and the album button.
class MapScreen : public Component {
    Q_OBJECT
    Q_PROPERTY(int book READ book CONSTANT)
    /// `{ source, position }` for each still picture, back to front.
    Q_PROPERTY(QVariantList scenery READ scenery CONSTANT)

public:
    SCENE_LINK(AudioSource, music)
    SCENE_LINK(BoxCollider, characterCollider)

    Q_INVOKABLE void openAlbum();

signals:
    /// The last activity or album over the map has closed.
    void uncovered();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    static int book();
    static QVariantList scenery();

    bool wasCovered_ = false;
};

} // namespace varnel
