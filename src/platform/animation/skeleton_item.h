#pragma once

#include "platform/animation/skeleton.h"

#include <QQuickItem>

namespace varnel {

/// Draws the parts of a skin where a SkeletonAnimation puts them.
class SkeletonItem : public QQuickItem {
public:
    SkeletonItem(QQuickItem& parent, const Skeleton& rig);

    /// `sharpness` is how many rendered pixels there are to one of the sheet.
    void setSkin(const QString& path, double sharpness);
    void setPlaces(QList<QTransform> places);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QSGNode* createParts() const;

    QSizeF sheet_;
    QList<Skeleton::Part> parts_;
    QList<QTransform> places_;
    QImage skin_;
    bool skinIsNew_ = false;
};

} // namespace varnel
