#pragma once

#include "platform/scene/fields.h"

#include <QStringList>
#include <QVariantMap>

namespace varnel {

/// Shows drawings one after another on its node, a Picture.
///
///     FrameAnimator { states: ({ "burst": ["fx/burst1", "fx/burst2"] }); onFinished: ... }
class FrameAnimator : public Component {
    Q_OBJECT

public:
    /// The drawings of each named state.
    SCENE_VALUE(QVariantMap, states, {})
    SCENE_VALUE(double, frameRate, 12)
    SCENE_VALUE(bool, loop, false)

    /// From its first drawing. A state that does not exist is logged.
    Q_INVOKABLE void play(const QString& state);
    Q_INVOKABLE void stop() { frames_.clear(); }
    /// The state last played.
    QString state() const { return state_; }

signals:
    /// A state that does not loop has had its time; its last drawing stays.
    void finished();

protected:
    void onUpdate() override;

private:
    QString state_;
    QStringList frames_;
    double time_ = 0;
};

} // namespace varnel
