#include "platform/audio/decoding.h"

#include "platform/audio/sound_check.h"

#include <QAudioDecoder>
#include <QBuffer>
#include <QEventLoop>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace varnel {
namespace {

using namespace std::chrono_literals;

constexpr auto decoderPatience = 5s;

QList<QThread*> everyWorker;

/// Each piece is mixed down as it comes, so that a long stereo track is never held twice over.
void append(Pcm& mono, const QAudioBuffer& buffer) {
    if (!buffer.isValid())
        return;
    const QAudioFormat format = buffer.format();
    Pcm piece{std::vector<float>(buffer.sampleCount()), format.sampleRate(), format.channelCount()};
    for (const char* stored = buffer.constData<char>(); float& sample : piece.samples) {
        sample = format.normalizedSampleValue(stored);
        stored += format.bytesPerSample();
    }
    piece = toMono(std::move(piece));
    mono.rate = piece.rate;
    mono.samples.insert(mono.samples.end(), piece.samples.begin(), piece.samples.end());
}

/// Qt's FFmpeg decoder never frees the reader it makes for a device (some 33 kB a sound, so a
/// long lesson would grow without end); from a file it frees everything. The device stays as the
/// way out when no temporary file can be written.
void setSource(QAudioDecoder& decoder, QTemporaryFile& copy, QBuffer& inMemory) {
    if (copy.open() && copy.write(inMemory.data()) == inMemory.size() && copy.flush()) {
        decoder.setSource(QUrl::fromLocalFile(copy.fileName()));
        return;
    }
    inMemory.open(QIODevice::ReadOnly);
    decoder.setSourceDevice(&inMemory);
}

Pcm runDecoder(const QByteArray& file) {
    Pcm sound;
    QBuffer inMemory;
    inMemory.setData(file);
    QTemporaryFile copy;
    QEventLoop loop;
    QTimer stalled;
    QAudioDecoder decoder;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        append(sound, decoder.read());
        stalled.start();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     &QEventLoop::quit);
    QObject::connect(&stalled, &QTimer::timeout, &loop, &QEventLoop::quit);
    setSource(decoder, copy, inMemory);
    decoder.start();
    stalled.start(decoderPatience);
    if (decoder.error() == QAudioDecoder::NoError)
        loop.exec();
    return sound;
}

Pcm decode(const QByteArray& file) {
    if (file.startsWith("RIFF"))
        return toMono(readWav(file).value_or(Pcm()));
    // The decoder says nothing at all about a file that is no sound, and would be waited for in
    // vain.
    return holdsSound(file) ? runDecoder(file) : Pcm();
}

} // namespace

Decoding::Decoding(const QByteArray& file)
    : worker_(QThread::create([this, file] { sound_ = decode(file); })) {
    everyWorker.append(worker_.get());
    worker_->start();
}

Decoding::~Decoding() {
    worker_->quit();
    worker_->wait();
    everyWorker.removeOne(worker_.get());
}

bool Decoding::isDone() const {
    return worker_->isFinished();
}

Pcm Decoding::take() {
    worker_->wait();
    return std::move(sound_);
}

void Decoding::awaitAll() {
    for (QThread* worker : std::as_const(everyWorker))
        worker->wait();
}

} // namespace varnel
