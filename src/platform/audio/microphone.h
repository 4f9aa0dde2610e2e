#pragma once

#include "platform/audio/wav.h"
#include "platform/service.h"

#include <QObject>

#include <memory>
#include <optional>

class QMediaDevices;

namespace varnel {

class Capture;

/// The default input device, looked up afresh for each recording and held only while it records.
/// Whatever the device delivers comes out as mono at `rate`.
class Microphone : public QObject, public Service<Microphone> {
    Q_OBJECT

public:
    static constexpr int rate = 44100; ///< Hz

    Microphone();
    ~Microphone();

    /// Asks the user on systems that want it. Nothing waits for the answer.
    void requestPermission();
    bool isConnected() const;

    /// Drops any earlier recording. Does nothing more without a device or under one second.
    void start(int atMostSeconds);
    /// False again once the recording has reached its length.
    bool isRecording() const;
    /// Hands over what was heard since start(); memory is taken for that much only.
    Pcm stop();

    /// For runs without real devices: the sound is heard over and over, on the unscaled clock.
    /// Without a sound there is no microphone.
    void simulate(std::optional<Pcm> sound);

signals:
    /// A device was plugged in or taken away: isConnected() may say otherwise now.
    void devicesChanged();

private:
    std::unique_ptr<QMediaDevices> devices_; ///< Only for runs with real devices.
    std::unique_ptr<Capture> capture_;
    std::shared_ptr<const Pcm> simulated_;
};

inline Microphone& microphone() {
    return Microphone::current();
}

} // namespace varnel
