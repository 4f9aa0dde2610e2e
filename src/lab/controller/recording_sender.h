#pragma once

#include "lab/controller/recording.h"
#include "platform/scene/component.h"

#include <QHash>

namespace varnel {

/// Carries the uploads for as long as the Lab's scene is open, so that they outlive their lesson.
/// When it starts it sends the files that the pupil's earlier visits left behind.
class RecordingSender : public Component {
    Q_OBJECT

public:
    static void send(lab::Recording recording);
    static bool isSending(const QString& name);

protected:
    void onStart() override { start(sendLeftovers()); }

private:
    void enqueue(lab::Recording recording);
    Routine sendAfter(RoutineHandle earlier, lab::Recording recording);
    Routine sendLeftovers();

    QHash<QString, RoutineHandle> newestUploads; ///< By recording name.
};

} // namespace varnel
