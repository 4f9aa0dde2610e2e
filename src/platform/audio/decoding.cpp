#include "platform/audio/decoding.h"

#include <QAudioDecoder>
#include <QBuffer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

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

Pcm runDecoder(const QByteArray& file) {
    Pcm sound;
    QBuffer source;
    source.setData(file);
    source.open(QIODevice::ReadOnly);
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
    decoder.setSourceDevice(&source);
    decoder.start();
    stalled.start(decoderPatience);
    if (decoder.error() == QAudioDecoder::NoError)
        loop.exec();
    return sound;
}

/// The decoder says nothing at all about a file that is no sound, and would be waited for in vain.
bool startsLikeSound(const QByteArray& file) {
    const bool isMp3Frame = file.size() > 1 && uchar(file[0]) == 0xFF && uchar(file[1]) >= 0xE0;
    return isMp3Frame || file.startsWith("ID3") || file.startsWith("OggS") ||
           file.startsWith("fLaC") || file.mid(4, 4) == "ftyp";
}

Pcm decode(const QByteArray& file) {
    if (file.startsWith("RIFF"))
        return toMono(readWav(file).value_or(Pcm()));
    return startsLikeSound(file) ? runDecoder(file) : Pcm();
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
