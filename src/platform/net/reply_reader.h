#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace varnel::http {

/// Reads one HTTP/1.1 reply from the bytes of its connection, as they arrive. The body may be
/// framed by a length, by chunks or by the end of the connection; anything else, and a reply
/// longer than the reader allows, is a failure.
class ReplyReader {
public:
    enum class State { Reading, Done, Failed };

    explicit ReplyReader(qint64 maxBodyBytes);

    State feed(QByteArrayView bytes);
    /// The server closed the connection: a body that runs to the close ends here.
    State close();

    State state() const { return state_; }
    int status() const { return status_; }
    /// The value of the first header of that name, or an empty text.
    QByteArray header(QByteArrayView name) const;
    QByteArray takeBody() { return std::move(body_); }
    /// Why the reply could not be read, in words safe to log.
    const QString& failure() const { return failure_; }

private:
    enum class Part { Head, LengthBody, ChunkSize, ChunkData, ChunkEnd, Trailer, BodyToClose };

    void step();
    bool readHead();
    bool readChunkSize();
    bool readChunkData();
    bool readChunkEnd();
    bool readTrailer();
    bool readLine(QByteArray& line);
    void takeBody(qsizetype count);
    void chooseFraming();
    void fail(const QString& why);
    void finish() { state_ = State::Done; }

    qint64 maxBodyBytes_;
    State state_ = State::Reading;
    Part part_ = Part::Head;
    QByteArray pending_;         ///< Bytes that arrived and are not read yet.
    qsizetype headSearched_ = 0; ///< Of `pending_`, for the end of the head.
    int status_ = 0;
    QList<std::pair<QByteArray, QByteArray>> headers_;
    qint64 left_ = 0; ///< Of the body, or of the current chunk.
    QByteArray body_;
    QString failure_;
};

} // namespace varnel::http
