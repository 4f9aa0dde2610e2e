/*
 * Reads and writes whole files and runs other programs, throwing Error on failure. A Tool starts
 * its program when constructed and passes it input through a pipe; finish() closes the pipe, waits
 * and checks the exit status. What the program prints goes to a temporary file, which supplies the
 * error text.
 */
#include "media/core/files.h"

#include <QFile>

#include <array>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnel::media {

namespace {

constexpr int pipeBytes = 1 << 20; // Video frames are large.

/// Starts a program on three open files and returns its id, or 0.
pid_t spawn(const QStringList& command, std::array<int, 3> standardFiles) {
    QByteArrayList words;
    for (const QString& word : command)
        words << word.toLocal8Bit();
    // These pointers lead into words, which must be complete by now and outlive the spawn call.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int target = 0; const int file : standardFiles)
        posix_spawn_file_actions_adddup2(&actions, file, target++);
    pid_t id = 0;
    const int failure = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure ? 0 : id;
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Flushing here lets a full disk show up as an error, which the destructor could not report.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Error("cannot write " + path + ": " + file.errorString());
}

Tool::Tool(const QString& program, const QStringList& arguments) : program(program) {
    std::signal(SIGPIPE, SIG_IGN); // A program that stops reading is reported by finish().
    int ends[2];
    if (!messages.open() || pipe2(ends, O_CLOEXEC) != 0)
        throw Error("cannot open the files for " + program);
    input = ends[1];
    fcntl(input, F_SETPIPE_SZ, pipeBytes);
    processId =
        spawn(QStringList(program) + arguments, {ends[0], messages.handle(), messages.handle()});
    // If this copy stayed open, writing to a program that has ended could block on a full pipe
    // instead of failing.
    close(ends[0]);
    // The destructor does not run when a constructor throws, so the pipe is closed here.
    if (!processId) {
        close(input);
        throw Error("cannot run " + program);
    }
}

Tool::~Tool() {
    if (processId)
        closeAndWait();
}

void Tool::feed(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        // A write may take only a part: 100 of 250 bytes leaves 150 for the next round.
        const ssize_t written = write(input, bytes.data(), bytes.size());
        if (written < 0)
            return;
        bytes = bytes.sliced(written);
    }
}

bool Tool::closeAndWait() {
    close(input);
    int status = 0;
    // Clearing the id keeps the destructor from closing and waiting again. A status of 0 means a
    // normal exit with code 0.
    return waitpid(std::exchange(processId, 0), &status, 0) > 0 && status == 0;
}

void Tool::finish() {
    if (!closeAndWait())
        throw Error(program + " failed: " + readFile(messages.fileName()).trimmed());
}

void runTool(const QString& program, const QStringList& arguments) {
    Tool(program, arguments).finish();
}

} // namespace varnel::media
