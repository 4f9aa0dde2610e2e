#pragma once

#include "platform/scene/fields.h"
#include "platform/time/tween.h"

namespace varnel {

/// Makes an answer key grow into view each time it is shown.
class aniChaveResposta : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QString, tipo, "EaseOutQuad")

    Q_INVOKABLE void aniInicio();

protected:
    void onEnable() override { aniInicio(); }

private:
    Tween growth;
};

/// Shows and hides a page's answer key, moving the page down to make room for it.
class SetActive_Switch_Chave : public Component {
    Q_OBJECT

public:
    SCENE_NODE_AS(Node, Target, target)
    SCENE_NODE(Node, vertical_layout_group)

    Q_INVOKABLE void AlternarSetActive();
};

// Layouts may carry these three; they do nothing.

class aniChave : public Component {
    Q_OBJECT
};

class EsperarAudioPg1 : public Component {
    Q_OBJECT
};

class TestCompression : public Component {
    Q_OBJECT
};

} // namespace varnel
