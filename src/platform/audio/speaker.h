#pragma once

#include <QThread>

#include <memory>

namespace varnel {

class Mixer;

/// Plays the mixer through the default output device, on a thread of its own so that a slow frame
/// is not heard. The device is held only while something sounds, and looked up afresh each time:
/// headphones plugged in later just work, and so does a machine with no output at all. The log
/// names each clip as it starts, so that what was heard can be told from outside.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();

private:
    class Output;

    Mixer& mixer_;
    QThread thread_;
    Output* output_; ///< Lives on the thread, which deletes it as it ends.
};

} // namespace varnel
