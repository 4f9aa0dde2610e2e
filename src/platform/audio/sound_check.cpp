#include "platform/audio/sound_check.h"

#include "platform/audio/wav.h"

#include <optional>

namespace varnel {
namespace {

/// Decoders take a stream for MP3 once a few frames in a row agree; so does this check.
constexpr int framesInARow = 3;
/// How far after its tag the first frame may start: encoders pad, and decoders look that far.
constexpr qsizetype firstFrameReach = 64 * 1024;
constexpr qsizetype id3HeaderBytes = 10;
constexpr qsizetype mpegHeaderBytes = 4;

// The fields of an MPEG audio frame header that say how long the frame is.
enum MpegVersion { Mpeg25 = 0, ReservedVersion = 1, Mpeg2 = 2, Mpeg1 = 3 };
enum MpegLayer { ReservedLayer = 0, Layer3 = 1, Layer2 = 2, Layer1 = 3 };
constexpr int freeBitrate = 0, badBitrate = 15, reservedRate = 3;

/// kbit/s by [MPEG 1 or not][layer I, II, III][bitrate index].
constexpr int kilobitsPerSecond[2][3][15]{
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
};
/// Hz for MPEG 1; MPEG 2 halves them and MPEG 2.5 quarters them.
constexpr int mpeg1Rates[3]{44100, 48000, 32000};

struct MpegFrame {
    int version = 0;
    int layer = 0;
    int rate = 0;         ///< Hz
    qsizetype length = 0; ///< Bytes, the header's included.

    bool continues(const MpegFrame& first) const {
        return version == first.version && layer == first.layer && rate == first.rate;
    }
};

std::optional<MpegFrame> mpegFrameAt(const QByteArray& file, qsizetype at) {
    if (at < 0 || at + mpegHeaderBytes > file.size())
        return std::nullopt;
    const auto byte = [&](qsizetype offset) { return static_cast<uchar>(file[at + offset]); };
    const int version = (byte(1) >> 3) & 3, layer = (byte(1) >> 1) & 3;
    const int bitrateIndex = byte(2) >> 4, rateIndex = (byte(2) >> 2) & 3;
    const int padding = (byte(2) >> 1) & 1;
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0 || version == ReservedVersion ||
        layer == ReservedLayer || bitrateIndex == freeBitrate || bitrateIndex == badBitrate ||
        rateIndex == reservedRate)
        return std::nullopt;

    const bool isMpeg1 = version == Mpeg1;
    const int bitsPerSecond = kilobitsPerSecond[isMpeg1][Layer1 - layer][bitrateIndex] * 1000;
    const int rate = mpeg1Rates[rateIndex] >> (isMpeg1 ? 0 : version == Mpeg2 ? 1 : 2);
    qsizetype length = 0;
    if (layer == Layer1)
        length = (12 * bitsPerSecond / rate + padding) * 4;
    else if (layer == Layer3 && !isMpeg1)
        length = 72 * bitsPerSecond / rate + padding;
    else
        length = 144 * bitsPerSecond / rate + padding;
    return MpegFrame{version, layer, rate, length};
}

/// Whether frames in a row start at `at`. A file that starts with its frames may be so short that
/// it ends before their count is reached; frames found further on must make the count.
bool startsFrames(const QByteArray& file, qsizetype at, bool isTheStart) {
    const std::optional<MpegFrame> first = mpegFrameAt(file, at);
    if (!first)
        return false;
    qsizetype next = at;
    for (int count = 0; count < framesInARow; ++count) {
        const std::optional<MpegFrame> frame = mpegFrameAt(file, next);
        if (!frame || !frame->continues(*first))
            return false;
        next += frame->length;
        if (next >= file.size())
            return next == file.size() && (isTheStart || count == framesInARow - 1);
    }
    return true;
}

/// The bytes of an ID3v2 tag at the start of the file, which comes before the frames.
qsizetype tagLength(const QByteArray& file) {
    if (!file.startsWith("ID3") || file.size() < id3HeaderBytes)
        return 0;
    qsizetype length = id3HeaderBytes;
    for (int at = 6; at < id3HeaderBytes; ++at) // Seven bits a byte, the highest first.
        length += qsizetype(static_cast<uchar>(file[at]) & 0x7F) << (7 * (id3HeaderBytes - 1 - at));
    const bool hasFooter = file[5] & 0x10;
    return length + (hasFooter ? id3HeaderBytes : 0);
}

bool holdsMp3(const QByteArray& file) {
    const qsizetype start = tagLength(file);
    const qsizetype end = std::min(file.size(), start + firstFrameReach);
    if (startsFrames(file, start, true))
        return true;
    for (qsizetype at = file.indexOf('\xFF', start + 1); at >= 0 && at < end;
         at = file.indexOf('\xFF', at + 1))
        if (startsFrames(file, at, false))
            return true;
    return false;
}

} // namespace

bool holdsSound(const QByteArray& file) {
    if (file.startsWith("RIFF")) {
        const std::optional<Pcm> wav = readWav(file);
        return wav && !wav->samples.empty();
    }
    return file.startsWith("OggS") || file.startsWith("fLaC") || file.mid(4, 4) == "ftyp" ||
           holdsMp3(file);
}

} // namespace varnel
