#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryFile>

#include <stdexcept>

namespace varnel::media {

/// Anything that keeps a piece of media from being planned or made.
struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

/// Another program, running with its standard input open. QProcess is not used: it forks, and
/// copying this process thousands of times costs more than the programs themselves.
class Tool {
public:
    Tool(const QString& program, const QStringList& arguments);
    ~Tool();

    void feed(QByteArrayView bytes);

    /// Waits for the program to succeed; its messages become the error if it does not.
    void finish();

private:
    bool closeAndWait();

    QString program;
    QTemporaryFile messages;
    int input = -1;
    int processId = 0;
};

void runTool(const QString& program, const QStringList& arguments);

} // namespace varnel::media
