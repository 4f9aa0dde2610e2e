/*
 * Turns the bytes of one connection into a status, headers and a body, however the bytes are split
 * on arrival. feed() adds them to `pending_`, and step() runs the reader of the current `part_`
 * until it needs more bytes or the state leaves Reading. The head decides the framing and so which
 * parts follow; chunks go round through size, data and end until a size of zero. Done and Failed
 * are final, and later bytes are ignored. close() must be called when the connection ends, as a
 * body without a length or chunks is complete only then.
 */
#include "platform/net/reply_reader.h"

namespace varnel::http {
namespace {

/// A status line and headers longer than this are no reply of a web service.
constexpr qsizetype maxHeadBytes = 64 * 1024;
/// The longest line of a chunked body that is not data: a size and its extensions.
constexpr qsizetype maxChunkLineBytes = 1024;
constexpr int firstFinalStatus = 200;
constexpr int noContentStatus = 204;
constexpr int notModifiedStatus = 304;

// Blanks around the number are allowed; a negative, overflowing or partly numeric text gives
// nullopt. "1A" in base 16 gives 26.
std::optional<qint64> numberOf(const QByteArray& text, int base) {
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber, base);
    if (!isNumber || number < 0)
        return std::nullopt;
    return number;
}

} // namespace

ReplyReader::ReplyReader(qint64 maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

ReplyReader::State ReplyReader::feed(QByteArrayView bytes) {
    if (state_ != State::Reading)
        return state_;
    pending_.append(bytes);
    step();
    return state_;
}

ReplyReader::State ReplyReader::close() {
    if (state_ != State::Reading)
        return state_;
    // Only a body without an end of its own may finish here. One cut short of its length or its
    // last chunk must fail, or it would pass for whole.
    if (part_ == Part::BodyToClose)
        finish();
    else
        fail(part_ == Part::Head && status_ == 0 ? "The connection closed before a reply"
                                                 : "The connection closed inside the reply");
    return state_;
}

// A missing header and one with an empty value look the same to the caller.
QByteArray ReplyReader::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers_)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void ReplyReader::step() {
    bool moved = true;
    // One feed may hold several parts, even the whole reply, so reading goes on while a part
    // completes. The state check also stops the loop when a reader fails yet returns true.
    while (moved && state_ == State::Reading) {
        switch (part_) {
        case Part::Head: moved = readHead(); break;
        case Part::LengthBody:
            takeBody(std::min<qint64>(left_, pending_.size()));
            // The state is checked again so that a failure in takeBody() is not overwritten by
            // Done.
            if (left_ == 0 && state_ == State::Reading)
                finish();
            moved = false;
            break;
        case Part::BodyToClose:
            takeBody(pending_.size());
            moved = false;
            break;
        case Part::ChunkSize: moved = readChunkSize(); break;
        case Part::ChunkData: moved = readChunkData(); break;
        case Part::ChunkEnd: moved = readChunkEnd(); break;
        case Part::Trailer: moved = readTrailer(); break;
        }
    }
}

bool ReplyReader::readHead() {
    // Bytes may come one at a time: look only where the end could have arrived since last time.
    const qsizetype end = pending_.indexOf("\r\n\r\n", std::max<qsizetype>(0, headSearched_ - 3));
    if (end < 0) {
        // Up to three of the four end bytes may be here already: after 10 bytes without an end,
        // the next search starts at 7.
        headSearched_ = pending_.size();
        if (pending_.size() > maxHeadBytes)
            fail("The reply's headers are too long");
        return false;
    }
    headSearched_ = 0;
    // Splitting at "\n" leaves a "\r" on the lines, which trimmed() removes below.
    const QList<QByteArray> lines = pending_.first(end).split('\n');
    pending_.remove(0, end + 4);

    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    const auto status = statusLine.size() >= 2 ? numberOf(statusLine[1], 10) : std::nullopt;
    if (!statusLine.first().startsWith("HTTP/1.") || !status) {
        fail("The reply is not HTTP");
        return false;
    }
    status_ = static_cast<int>(*status);
    headers_.clear();
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            headers_.append({line.first(colon).trimmed(), line.sliced(colon + 1).trimmed()});
    }
    // `part_` is still Head, so step() reads the next head from what remains, and that head
    // replaces this status and these headers.
    if (status_ < firstFinalStatus)
        return true; // "100 Continue" and its kind: the real reply follows.
    chooseFraming();
    return true;
}

void ReplyReader::chooseFraming() {
    // These replies have no body whatever their headers say; waiting for one would stall until the
    // connection closed.
    if (status_ == noContentStatus || status_ == notModifiedStatus)
        return finish();
    // Tested before the length, so chunks win when a reply names both.
    if (header("Transfer-Encoding").toLower().contains("chunked")) {
        part_ = Part::ChunkSize;
        return;
    }
    const QByteArray length = header("Content-Length");
    if (length.isEmpty()) {
        part_ = Part::BodyToClose;
        return;
    }
    const auto bytes = numberOf(length, 10);
    if (!bytes)
        return fail("The reply's length is not a number");
    // Refused before any of the body is stored.
    if (*bytes > maxBodyBytes_)
        return fail("The reply is larger than any the app expects");
    left_ = *bytes;
    part_ = Part::LengthBody;
    if (left_ == 0)
        finish();
}

bool ReplyReader::readChunkSize() {
    QByteArray line;
    if (!readLine(line))
        return false;
    const auto size =
        numberOf(line.split(';').first(), 16); // Extensions after ";" mean nothing here.
    // Comparing with the room left, rather than adding the sizes, cannot overflow on a huge chunk
    // size. With a limit of 100 and 90 bytes held, a chunk of 10 passes and one of 11 fails.
    if (!size)
        fail("A chunk's size is not a number");
    else if (*size > maxBodyBytes_ - body_.size())
        fail("The reply is larger than any the app expects");
    else if (*size == 0)
        part_ = Part::Trailer;
    else {
        left_ = *size;
        part_ = Part::ChunkData;
    }
    return true;
}

bool ReplyReader::readChunkData() {
    // Takes what has arrived; `left_` carries the rest of the chunk over to the next feed.
    takeBody(std::min<qint64>(left_, pending_.size()));
    if (left_ > 0)
        return false;
    part_ = Part::ChunkEnd;
    return true;
}

bool ReplyReader::readChunkEnd() {
    QByteArray line;
    if (!readLine(line))
        return false;
    // Right after the data only a line end may stand; anything before it means that the size was
    // wrong.
    if (!line.isEmpty())
        fail("A chunk is longer than it says");
    part_ = Part::ChunkSize;
    return true;
}

/// Trailing headers are read and dropped; an empty line ends the reply.
bool ReplyReader::readTrailer() {
    QByteArray line;
    if (!readLine(line))
        return false;
    if (line.isEmpty())
        finish();
    return true;
}

bool ReplyReader::readLine(QByteArray& line) {
    const qsizetype end = pending_.indexOf("\r\n");
    if (end < 0) {
        // Without this limit, a line that never ends would grow `pending_` for as long as bytes
        // came.
        if (pending_.size() > maxChunkLineBytes)
            fail("A line of the reply's body framing is too long");
        return false;
    }
    line = pending_.first(end);
    pending_.remove(0, end + 2);
    return true;
}

// For a body that runs to the close, this is the only check of its size. `left_` has no meaning
// there and drops below zero.
void ReplyReader::takeBody(qsizetype count) {
    if (body_.size() + count > maxBodyBytes_)
        return fail("The reply is larger than any the app expects");
    body_.append(pending_.first(count));
    pending_.remove(0, count);
    left_ -= count;
}

void ReplyReader::fail(const QString& why) {
    state_ = State::Failed;
    failure_ = why;
    // A partial body is dropped, so takeBody() cannot hand it out after a failure.
    body_.clear();
    pending_.clear();
}

} // namespace varnel::http
