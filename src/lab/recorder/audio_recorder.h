#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/wav.h"
#include "platform/ui/widgets.h"

namespace varnel {

/// A panel that records, plays back and saves one sound. It shares nothing with the Lab.
class AudioRecorder : public Component {
    Q_OBJECT

public:
    SCENE_NODE_AS(Node, RecButtonBG, recButtonBG)
    SCENE_NODE_AS(Node, PauseButtonBG, pauseButtonBG)
    SCENE_NODE_AS(Node, PlayButtonBG, playButtonBG)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect1m, buttonTimeRecordSelect1m)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect5m, buttonTimeRecordSelect5m)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect15m, buttonTimeRecordSelect15m)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect30m, buttonTimeRecordSelect30m)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect60m, buttonTimeRecordSelect60m)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect2h, buttonTimeRecordSelect2h)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect4h, buttonTimeRecordSelect4h)
    SCENE_NODE_AS(Node, ButtonTimeRecordSelect8h, buttonTimeRecordSelect8h)
    SCENE_NODE_AS(Label, RecTimeSelect, recTimeSelect)
    SCENE_LINK(AudioSource, goAudioSource)
    SCENE_VALUE_AS(bool, Playing, playing, false)
    SCENE_VALUE_AS(bool, Paused, paused, false)
    SCENE_VALUE(bool, micRecording, false)
    /// Cleared whenever the microphone is idle.
    SCENE_VALUE(bool, recording, false)
    /// The chosen length in seconds; 0 until one is chosen.
    SCENE_VALUE(int, tmerec, 0)
    /// Game time at which the last recording started and last ended.
    SCENE_VALUE(double, tmestart, 0)
    SCENE_VALUE(double, tmeend, 0)
    /// The end of the last recording has been noted.
    SCENE_VALUE(bool, done, false)

    /// Bytes before the samples of the files that `Save` writes.
    static constexpr int HEADER_SIZE = wavHeaderBytes;

    Q_INVOKABLE void Record();
    Q_INVOKABLE void StopRecord();
    Q_INVOKABLE void Play();
    Q_INVOKABLE void StopPlay();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void SaveToDisk();

    Q_INVOKABLE void RecordTime1m() { chooseLength(5, "5 S", ButtonTimeRecordSelect1m); }
    Q_INVOKABLE void RecordTime5m() { chooseLength(300, "5 M", ButtonTimeRecordSelect5m); }
    Q_INVOKABLE void RecordTime15m() { chooseLength(900, "15 M", ButtonTimeRecordSelect15m); }
    Q_INVOKABLE void RecordTime30m() { chooseLength(1800, "30 M", ButtonTimeRecordSelect30m); }
    Q_INVOKABLE void RecordTime60m() { chooseLength(3600, "60 M", ButtonTimeRecordSelect60m); }
    Q_INVOKABLE void RecordTime2h() { chooseLength(7200, "2 H", ButtonTimeRecordSelect2h); }
    Q_INVOKABLE void RecordTime4h() { chooseLength(14400, "4 H", ButtonTimeRecordSelect4h); }
    Q_INVOKABLE void RecordTime8h() { chooseLength(28800, "8 H", ButtonTimeRecordSelect8h); }
    Q_INVOKABLE void TimeSelected() { RecTimeSelect.setColor(TextColor); }

    /// Writes the clip untrimmed, followed by silence up to `totalSeconds`.
    static bool Save(const QString& filename, const AudioClip& clip, int totalSeconds = 0);

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override { StopRecord(); }

private:
    void chooseLength(int seconds, const QString& text, const Node& button);

    QColor TextColor;
    int takeSeconds = 0; ///< The length that the clip was recorded with.
};

} // namespace varnel
