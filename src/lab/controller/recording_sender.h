#pragma once

#include "lab/controller/recording.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

#include <QHash>

namespace varnel {

/// Carries the takes for as long as the Lab's scene is open, so that they outlive their lesson.
/// When it starts it sends what the pupil's earlier visits left behind, on the device or in
/// memory; while it runs it writes what memory holds as soon as the data folder takes it, and tells
/// the pupil of a take that neither the device nor the school could keep.
class RecordingSender : public Component {
    Q_OBJECT

public:
    /// Each screen of the Lab has one.
    SCENE_NODES(Label, storageNotices)

    /// Stores the take on the device, or else in memory, and sends it.
    static void keepAndSend(lab::Recording take);
    static bool isSending(const QString& name);
    /// After any change to what memory holds.
    static void showWhatIsKept();

protected:
    void onStart() override;

private:
    void enqueue(lab::Recording take);
    Routine sendAfter(RoutineHandle earlier, lab::Recording take);
    Routine sendLeftovers();
    Routine keepWriting();

    QHash<QString, RoutineHandle> newestUploads; ///< By recording name.
    bool isTellingOfLoss = false;
};

} // namespace varnel
