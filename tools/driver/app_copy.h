#pragma once

#include "driver/driver.h"

#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

namespace varnel {

/// Runs `work` in a copy of this process, whose answer comes back through a pipe. A try that may
/// end anywhere in the app then leaves the original where it was.
template <typename Answer>
requires std::is_trivially_copyable_v<Answer>
class AppCopy {
public:
    /// A copy of the app that has not answered by then has hung.
    static constexpr unsigned hungSeconds = 120;

    /// A `DriverError` inside the copy gives `failed` as the answer.
    AppCopy(const std::function<Answer()>& work, Answer failed) {
        int ends[2];
        if (pipe(ends) != 0)
            throw DriverError("No pipe to a copy of the app");
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ < 0)
            throw DriverError("The app could not be copied");
        if (pid_ == 0) {
            close(ends[0]);
            alarm(hungSeconds);
            Answer answer = failed;
            try {
                answer = work();
            } catch (const DriverError&) {
            }
            const bool isSent = write(ends[1], &answer, sizeof answer) == sizeof answer;
            _exit(isSent ? 0 : 1);
        }
        close(ends[1]);
        answer_ = ends[0];
    }

    AppCopy(const AppCopy&) = delete;
    AppCopy& operator=(const AppCopy&) = delete;

    ~AppCopy() {
        close(answer_);
        waitpid(pid_, nullptr, 0);
    }

    Answer answer() const {
        Answer answer;
        if (read(answer_, &answer, sizeof answer) != sizeof answer)
            throw DriverError("A copy of the app ended without an answer");
        return answer;
    }

private:
    pid_t pid_ = -1;
    int answer_ = -1;
};

} // namespace varnel
