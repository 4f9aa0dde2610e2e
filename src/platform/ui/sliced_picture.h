#pragma once

#include "platform/ui/picture.h"

namespace varnel {

/// A Picture whose borders keep their thickness while its middle stretches, as a frame's do.
class SlicedPicture : public Picture {
    Q_OBJECT
    // In the drawing's own pixels.
    Q_PROPERTY(int borderLeft MEMBER left_ NOTIFY changed)
    Q_PROPERTY(int borderTop MEMBER top_ NOTIFY changed)
    Q_PROPERTY(int borderRight MEMBER right_ NOTIFY changed)
    Q_PROPERTY(int borderBottom MEMBER bottom_ NOTIFY changed)

public:
    QMargins borders() const { return {left_, top_, right_, bottom_}; }

protected:
    QImage imageFor(QSizeF size) override;

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

} // namespace varnel
