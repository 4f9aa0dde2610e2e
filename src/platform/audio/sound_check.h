#pragma once

#include <QByteArray>

namespace varnel {

/// Whether the bytes are a sound that the decoders can read, judged from the start of the file
/// without decoding it: a WAV file with samples, an MP3 file whose first frames follow one another
/// as their headers say, or an Ogg, FLAC or MP4 file by its signature.
bool holdsSound(const QByteArray& file);

} // namespace varnel
