#pragma once

#include "platform/platform.h"

#include <QRectF>

#include <vector>

namespace varnel {

class Camera;

/// Fills its node with the still pictures of content/map/scenery.tsv. Only those in view exist:
/// the whole map would take half a second to draw and some 40 MB to keep.
class MapScenery : public Component {
    Q_OBJECT

public:
    SCENE_LINK(Camera, camera)
    SCENE_VALUE(double, pixelsPerUnit, 1)
    /// The book's colours, as Picture takes them.
    SCENE_VALUE(QVariantMap, recolor, {})
    /// The drawings of the book's season in place of those of summer: a drawing's name under
    /// art/map/scenery/ for another of the same size.
    SCENE_VALUE(QVariantMap, drawings, {})

    /// The drawing that the map shows for one drawn in summer, by its name under art/map/.
    QString shownFor(const QString& drawn) const;

protected:
    void onCreate() override;
    void onEnable() override { followView(); }
    void onLateUpdate() override { followView(); }

private:
    struct Piece {
        QString source;
        QRectF area; ///< In the map's axes.
        Node picture;
    };

    void followView();
    Node createPicture(const Piece& piece, int depth) const;

    /// Back to front.
    std::vector<Piece> pieces_;
    QRectF view_;
};

} // namespace varnel
