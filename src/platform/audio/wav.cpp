#include "platform/audio/wav.h"

#include <QtEndian>

#include <algorithm>
#include <numeric>

namespace varnel {
namespace {

constexpr qsizetype riffHeaderBytes = 12;
constexpr qsizetype chunkHeaderBytes = 8;
constexpr quint32 formatBytes = 16;
constexpr quint16 integerPcm = 1;
constexpr quint16 bitsPerSample = 16;
constexpr int bytesPerSample = bitsPerSample / 8;
constexpr int highestRate = 384'000;
constexpr float fullScale = 32767;

template <class Integer>
void put(QByteArray& bytes, Integer value) {
    const Integer stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

template <class Integer>
Integer numberAt(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<Integer>(bytes.data() + offset);
}

std::optional<QByteArrayView> findChunk(QByteArrayView file, QByteArrayView id) {
    for (qsizetype at = riffHeaderBytes; at + chunkHeaderBytes <= file.size();) {
        const qsizetype size = numberAt<quint32>(file, at + id.size());
        const qsizetype body = at + chunkHeaderBytes;
        if (size > file.size() - body)
            return std::nullopt;
        if (file.sliced(at).startsWith(id))
            return file.sliced(body, size);
        at = body + size + size % 2; // Chunks are padded to even lengths.
    }
    return std::nullopt;
}

} // namespace

Pcm toMono(Pcm sound) {
    if (sound.channels <= 1)
        return sound;
    std::vector<float> mono(sound.samples.size() / sound.channels);
    auto moment = sound.samples.cbegin();
    for (float& sample : mono) {
        sample = std::accumulate(moment, moment + sound.channels, 0.0F) / float(sound.channels);
        moment += sound.channels;
    }
    return {std::move(mono), sound.rate, 1};
}

QByteArray writeWav(const Pcm& sound) {
    const auto dataBytes = static_cast<quint32>(sound.samples.size() * bytesPerSample);
    QByteArray file = "RIFF";
    put<quint32>(file, 4 + chunkHeaderBytes + formatBytes + chunkHeaderBytes + dataBytes);
    file += "WAVEfmt ";
    put<quint32>(file, formatBytes);
    put<quint16>(file, integerPcm);
    put<quint16>(file, sound.channels);
    put<quint32>(file, sound.rate);
    put<quint32>(file, sound.rate * sound.channels * bytesPerSample);
    put<quint16>(file, sound.channels * bytesPerSample);
    put<quint16>(file, bitsPerSample);
    file += "data";
    put<quint32>(file, dataBytes);
    for (const float sample : sound.samples)
        put(file, static_cast<qint16>(std::clamp(sample, -1.0F, 1.0F) * fullScale));
    return file;
}

std::optional<Pcm> readWav(const QByteArray& file) {
    if (!file.startsWith("RIFF") || file.mid(chunkHeaderBytes, 4) != "WAVE")
        return std::nullopt;
    const auto format = findChunk(file, "fmt ");
    const auto data = findChunk(file, "data");
    if (!format || !data || format->size() < formatBytes)
        return std::nullopt;

    Pcm sound;
    sound.channels = numberAt<quint16>(*format, 2);
    sound.rate = numberAt<qint32>(*format, 4);
    if (numberAt<quint16>(*format, 0) != integerPcm ||
        numberAt<quint16>(*format, 14) != bitsPerSample || sound.channels == 0 || sound.rate <= 0 ||
        sound.rate > highestRate)
        return std::nullopt;

    sound.samples.reserve(data->size() / bytesPerSample);
    for (qsizetype at = 0; at + bytesPerSample <= data->size(); at += bytesPerSample)
        sound.samples.push_back(numberAt<qint16>(*data, at) / (fullScale + 1));
    return sound;
}

} // namespace varnel
