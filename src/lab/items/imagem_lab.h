#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

#include <QPointF>

namespace varnel {

/// A picture from the school that belongs to no item.
class ImagemLab : public Component {
    Q_OBJECT

public:
    SCENE_VALUE_AS(QString, URL_Imagem, uRL_Imagem, {})
    SCENE_NODE(Image, rawimage)
    SCENE_VALUE(QPointF, tamanhoOriginal, {})
    SCENE_VALUE(bool, manterTamanhoOriginal, false)

protected:
    void onStart() override { start(load()); }

private:
    Routine load();
};

} // namespace varnel
