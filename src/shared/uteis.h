#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

#include <QRectF>
#include <QStringList>
#include <QTime>

namespace varnel {

/// Small services that several screens share.
class uteis {
public:
    uteis() = delete;

    /// Plays on the source of the node "Efeitos_Audio", cutting off the effect before it.
    static void TocarSom(const AudioClip& esteSom);
    /// The time of day without leading zeros, as in 9:5:7.
    static QString pegaHora(QTime now = QTime::currentTime());
    /// 0 to `quantidade` - 1 in random order.
    static QList<int> RandomizaArrayInt(int quantidade);

    /// With y counted from the top. Only the extent follows the node's scale, not the corner.
    static QRectF RectTransformToScreenSpace(const Node& transform);
    /// Whether a screen point, with y counted from the bottom, lies in that rectangle.
    static bool Colidiu(const Node& objeto1, Vec2 objeto2);

    /// The items in random order; `lista` is left empty.
    static QList<int> Embaralharlista(QList<int>& lista);
    static QStringList Embaralharlista(QStringList& lista);
};

} // namespace varnel
