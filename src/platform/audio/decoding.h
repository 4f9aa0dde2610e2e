#pragma once

#include "platform/audio/wav.h"

#include <memory>

class QThread;

namespace varnel {

/// Turns a WAV or compressed file into mono samples on a thread of its own. Qt's decoder needs an
/// event loop, which on the main thread would run input and replies in the middle of the caller.
class Decoding {
public:
    explicit Decoding(const QByteArray& file);
    /// Abandons what is left to do.
    ~Decoding();

    bool isDone() const;
    /// Waits until it is done. A file that is no sound gives no samples.
    Pcm take();

    /// For a hand-stepped clock, which must not outrun the decoders.
    static void awaitAll();

private:
    Pcm sound_;
    std::unique_ptr<QThread> worker_;
};

} // namespace varnel
