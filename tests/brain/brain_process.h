// Runs the built pbrain-talveno as a manager would: commands into its
// standard input, answers read line by line from its standard output, each
// read with a deadline so a brain that hangs fails the test instead of
// stalling it. TALVENO_BRAIN_PATH names the program.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

namespace talveno::testing {

class BrainProcess {
public:
    BrainProcess() {
        int toBrain[2];
        int fromBrain[2];
        if (pipe2(toBrain, O_CLOEXEC) != 0 || pipe2(fromBrain, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toBrain[0], STDIN_FILENO);
            dup2(fromBrain[1], STDOUT_FILENO);
            execl(TALVENO_BRAIN_PATH, TALVENO_BRAIN_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toBrain[0]);
        close(fromBrain[1]);
        input_ = toBrain[1];
        output_ = fromBrain[0];
        // A brain that has gone away must fail the test, not kill it.
        signal(SIGPIPE, SIG_IGN);
    }

    ~BrainProcess() {
        CloseInput();
        if (output_ >= 0) close(output_);
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    BrainProcess(const BrainProcess&) = delete;
    BrainProcess& operator=(const BrainProcess&) = delete;

    bool Running() const { return pid_ > 0 && input_ >= 0; }
    pid_t Pid() const { return pid_; }

    // Writes the bytes as they are; the caller chooses the line ending.
    bool Send(const std::string& bytes) {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = write(input_, bytes.data() + written, bytes.size() - written);
            if (n <= 0) return false;
            written += static_cast<std::size_t>(n);
        }
        return true;
    }

    void CloseInput() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    // The next answer without its line ending, or nothing if none came in time
    // (or the brain closed its output).
    std::optional<std::string> ReadLine(int timeoutMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // The brain may end lines in CR LF, LF or CR; empty lines mean nothing.
            pending_.erase(0, pending_.find_first_not_of("\r\n") == std::string::npos
                                  ? pending_.size()
                                  : pending_.find_first_not_of("\r\n"));
            const std::size_t end = pending_.find_first_of("\r\n");
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd ready{output_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) return std::nullopt;
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // The exit status once the brain has ended, or nothing if it is still
    // running after `timeoutMs`.
    std::optional<int> WaitForExit(int timeoutMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            usleep(2000);
        }
    }

    // Whatever the brain wrote that has not been read as a line yet.
    std::string Unread() {
        char buffer[4096];
        pollfd ready{output_, POLLIN, 0};
        while (poll(&ready, 1, 0) > 0) {
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) break;
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
        const std::size_t text = pending_.find_first_not_of("\r\n");
        return text == std::string::npos ? std::string() : pending_.substr(text);
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    bool exited_ = false;
    std::string pending_;
};

}  // namespace talveno::testing
