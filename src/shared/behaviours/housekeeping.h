#pragma once

#include "platform/platform.h"

// Components that remove, move or switch something of their node without being asked.

namespace varnel {

/// For the camera node of a scene that needs its own camera only when it runs alone.
class RemoveCameraSeNecessario : public Component {
    Q_OBJECT

protected:
    void onCreate() override;
};

/// Destroys its node after `tempo` seconds.
class AutoDestroy : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(double, tempo, 0)

protected:
    void onStart() override { start(autoDestroy()); }

private:
    Routine autoDestroy();
};

/// Hands its node to another parent without changing how it looks.
class SetParent : public Component {
    Q_OBJECT

public:
    SCENE_NODE_AS(Node, RecebeConteudo, recebeConteudo)

protected:
    void onStart() override;
};

/// Keeps its Picture undrawn until the start button has been hidden for the first time.
class bloqueiaSeStartExisir : public Component {
    Q_OBJECT

public:
    SCENE_NODE_AS(Node, BTStart, btStart)

protected:
    void onUpdate() override;

private:
    bool passou = false;
};

/// For a Picture that only marks a place while a scene is being laid out.
class removeRendererSprite : public Component {
    Q_OBJECT

protected:
    void onStart() override;
};

} // namespace varnel
