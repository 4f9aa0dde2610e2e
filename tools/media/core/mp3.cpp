/*
 * Converts sounds to and from MP3 in memory, with LAME for encoding and mpg123 for decoding. Both
 * directions work on one channel of floating-point samples. Each call has its own encoder or
 * decoder, and only the setup of encoders is serialized by a lock.
 */
#include "media/core/mp3.h"

#include "media/core/files.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <array>
#include <memory>
#include <mutex>

namespace varnel::media {

namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder(int rate, int kilobitsPerSecond) {
    constexpr int quickQuality = 7;
    static std::mutex sharedTables; // The library fills them anew for each encoder.
    const std::scoped_lock lock(sharedTables);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), rate);
    lame_set_brate(encoder.get(), kilobitsPerSecond);
    lame_set_quality(encoder.get(), quickQuality);
    // The tag frame would have to be filled in after encoding, which this single pass into a
    // buffer does not do.
    lame_set_bWriteVbrTag(encoder.get(), false);
    if (lame_init_params(encoder.get()) < 0)
        throw Error("cannot start the MP3 encoder");
    return encoder;
}

} // namespace

QByteArray toMp3(const Sound& sound, int kilobitsPerSecond) {
    const Encoder encoder = makeEncoder(sound.rate, kilobitsPerSecond);
    const int count = int(sound.samples.size());
    // For 10,000 samples this is 10,000 + 2,500 + 14,400 = 26,900 bytes, shared by the encoding
    // and the flush.
    const int room = count + count / 4 + 2 * 7200; // The library's stated worst case.
    QByteArray mp3(room, Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), sound.samples.data(), nullptr,
                                                   count, bytes, room);
    // The encoder holds samples back, so without the flush the end of the sound would be missing.
    // A negative body skips it and leads to the throw below.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes + body, room - body);
    if (tail < 0)
        throw Error("cannot encode the sound as MP3");
    return mp3.first(body + tail);
}

Sound fromMp3(const QByteArray& mp3) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(
        mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS,
                 MPG123_MONO_MIX | MPG123_FORCE_FLOAT | MPG123_QUIET, 0);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size());
    long rate = 0;
    // Asking for the format also marks it as seen; otherwise the first read would report a new
    // format and end the loop without samples.
    if (mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) != MPG123_OK)
        throw Error("not an MP3 sound");

    Sound sound{int(rate)};
    std::array<float, 4096> block;
    for (int status = MPG123_OK; status == MPG123_OK;) {
        size_t bytes = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &bytes);
        // The read that ends the loop can still deliver data, so it is appended before the status
        // is tested. The count is in bytes, not samples.
        sound.samples.insert(sound.samples.end(), block.data(),
                             block.data() + bytes / sizeof(float));
    }
    return sound;
}

} // namespace varnel::media
