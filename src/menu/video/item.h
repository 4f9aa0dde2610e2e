#pragma once

#include "platform/platform.h"

namespace varnel {

/// A lesson's row or a video's thumbnail in the list of video lessons. In QML it is `VideoEntry`.
class item : public Component {
    Q_OBJECT

public:
    // A row's.
    int id = 0;
    QStringList videos;

    // A thumbnail's.
    SCENE_VALUE_AS(QString, NomeVideo, nomeVideo, {})
    SCENE_NODE(Label, caption)
    SCENE_NODE(Image, picture)

    Q_INVOKABLE void Clicou();
    Q_INVOKABLE void ClicouPlay();

protected:
    void onStart() override;

private:
    Routine downloadPicture();
};

} // namespace varnel
