#pragma once

#include "support/menu_journey.h"

#include "platform/audio/wav.h"

namespace varnel {

/// The pupil "aluno" on the lesson list of Pallomar 1, with a microphone that hears a tone.
class LabJourney : public MenuJourney {
protected:
    void SetUp() override;

    /// Stereo at 48000 Hz, as a laptop's microphone delivers it.
    static Pcm tone(double hertz);

    void openLab(int bookPosition = 0);
    void openLesson(int number);
    void closeLesson();
    void turnPages(int count);
    /// Records on an item such as "PL1-L1-A1-a1", and stops early.
    void record(const QString& item, double seconds);
    /// Until the audio buttons are free again.
    void waitForUnlock();
    bool isLocked() const;

    /// What the school holds under a recording's name, such as "PL1-L1-A1-A-a1"; empty if nothing.
    QByteArray storedFile(const QString& recording);
    double storedSeconds(const QString& recording);
    /// The pupil's lines of today's activity report at the school.
    QString todaysReport();
    QStringList localRecordings() const;
    /// The clips started since the last call, without their folders.
    QStringList clips();

    QString pupil;
};

} // namespace varnel
