/*
 * Turns a take into the form fields of its upload, and an upload text back into the bytes of a
 * file.
 */
#include "lab/controller/recording.h"

namespace varnel::lab {
namespace {

constexpr QLatin1String uploadPrefix("data:audio/wav;base64,");
constexpr double longestInOneFieldSeconds = 20;

} // namespace

bool isSentInHalves(const Recording& recording) {
    // The time given counts, not the sound's length; exactly 20 seconds still fit in one field.
    return recording.seconds > longestInOneFieldSeconds;
}

Upload uploadOf(const Recording& recording) {
    const QString text = uploadPrefix + QString::fromLatin1(recording.file.toBase64());
    if (!isSentInHalves(recording))
        return {"gravaAudio", {{"imageData", text}}};
    // The prefix stays in the first half only, so the halves must be joined in order. A 3-byte
    // file gives 22 + 4 = 26 characters, cut into 13 and 13.
    const qsizetype half = text.size() / 2;
    return {"gravaAudioMobile",
            {{"audioString1", text.first(half)}, {"audioString2", text.sliced(half)}}};
}

QByteArray fileFromUploadText(const QString& text) {
    const QByteArray base64 = QString(text).remove(uploadPrefix).trimmed().toLatin1();
    const auto result =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

} // namespace varnel::lab
