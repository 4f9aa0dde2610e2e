#pragma once

#include "platform/ui/picture.h"

namespace varnel {

/// A Picture that is drawn only where its mask, the Picture it lies in, is not. The mask is cut
/// out of its pixels, since the software renderer has no stencil buffer.
///
///     Picture { source: "star"; fillAmount: 0; InverterMascara { source: "sky" } }
class InverterMascara : public Picture {
    Q_OBJECT

public:
    InverterMascara();

protected:
    QImage imageFor(QSizeF size) override;

private:
    void followMask();

    QList<QMetaObject::Connection> maskWatchers_;
};

} // namespace varnel
