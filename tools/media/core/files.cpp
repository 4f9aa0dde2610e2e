#include "media/core/files.h"

#include <QFile>

namespace varnel::media {

namespace {
constexpr int noTimeLimit = -1;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Error("cannot write " + path + ": " + file.errorString());
}

Tool::Tool(const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    if (!process.waitForStarted(noTimeLimit))
        throw Error("cannot run " + program + ": " + process.errorString());
}

void Tool::feed(QByteArrayView bytes) {
    process.write(bytes.data(), bytes.size());
    while (process.bytesToWrite() > 0 && process.waitForBytesWritten(noTimeLimit)) {
    }
}

QByteArray Tool::finish() {
    process.closeWriteChannel();
    process.waitForFinished(noTimeLimit);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(process.program() + " failed: " + process.readAllStandardError().trimmed());
    return process.readAllStandardOutput();
}

QByteArray runTool(const QString& program, const QStringList& arguments, QByteArrayView input) {
    Tool tool(program, arguments);
    tool.feed(input);
    return tool.finish();
}

} // namespace varnel::media
