/*
 * Draws each SVG by running an external renderer and decoding the PNG it prints on its standard
 * output. Rasterize for a list lets several threads take job indices from a shared counter, and
 * each index goes through the single-job Rasterize, which calls Run and checks the exit status,
 * the decoded picture and its size. Pictures are stored under their job's index, and a failure is
 * rethrown once the threads have been joined.
 */
#include "app/tools/SpriteSheets/SvgRasterizer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Exceptions.h"

// POSIX leaves this declaration to the program. It is passed on so that the renderer inherits this
// process's environment.
extern char** environ;

namespace app {
namespace {

struct ProcessResult {
    // Stays nonzero unless the process exits normally with 0; -1 also stands for an end by a
    // signal.
    int status = -1;
    std::string out;
    std::string err;
};

// A pipe whose ends close with it.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() {
        // Close-on-exec, so that a renderer started by another thread holds no end of this pipe.
        if (pipe2(fds, O_CLOEXEC) != 0)
            throw engine::IOException(std::string("Cannot make a pipe: ") + std::strerror(errno));
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    // Setting the end to -1 makes a second call harmless, so Run can close an end early and the
    // destructor can still close both.
    void CloseRead() {
        if (fds[0] >= 0) close(fds[0]);
        fds[0] = -1;
    }
    void CloseWrite() {
        if (fds[1] >= 0) close(fds[1]);
        fds[1] = -1;
    }
};

// Runs `args` without a shell (the paths are passed as they are) and collects both of its outputs.
ProcessResult Run(const std::vector<std::string>& args) {
    Pipe out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry close-on-exec, so the child keeps its standard output
    // and error while the original pipe ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, out.fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.fds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (spawned != 0)
        throw engine::IOException(
            "Cannot start " + args[0] + ": " + std::strerror(spawned) +
            " (librsvg's rsvg-convert, Debian package librsvg2-bin, draws the SVG files)");
    // While the parent holds a write end, the pipe never reports its end, and the loop below would
    // wait forever.
    out.CloseWrite();
    err.CloseWrite();

    ProcessResult result;
    pollfd polled[2] = {{out.fds[0], POLLIN, 0}, {err.fds[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[65536];
    // Both pipes are drained together. Reading one to its end first could hang, with the child
    // blocked on the other pipe once that is full.
    while (open > 0) {
        if (poll(polled, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report POLLHUP without POLLIN; the read then returns 0, which
            // marks the end.
            if (polled[i].fd < 0 || !(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t got = read(polled[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // poll skips entries with a negative descriptor. The descriptor itself is still
                // closed by its Pipe.
                polled[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    // Collects the exit status, so that no zombie process stays behind, and retries when a signal
    // interrupts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// "bad file\nmore\n" gives "bad file". Text made of line breaks alone gives an empty string, for
// which the caller puts its own message.
std::string FirstLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

// hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
SvgRasterizer::SvgRasterizer(std::string program, int threads)
    : _program(std::move(program)),
      _threads(threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

engine::Bitmap SvgRasterizer::Rasterize(const Job& job) const {
    if (job.width <= 0 || job.height <= 0)
        throw engine::ArgumentException(job.svg.string() + ": a size of " + std::to_string(job.width) + "x" +
                                        std::to_string(job.height) + " pixels cannot be drawn");
    const ProcessResult run = Run({_program, "--format", "png", "--width", std::to_string(job.width),
                                   "--height", std::to_string(job.height), job.svg.string()});
    if (run.status != 0) {
        const std::string reason = FirstLine(run.err);
        throw engine::IOException(job.svg.string() +
                                  " cannot be drawn: " + (reason.empty() ? _program + " failed" : reason));
    }
    engine::Bitmap bitmap;
    try {
        bitmap = engine::Bitmap::Decode(run.out);
    } catch (const engine::Exception& e) {
        throw engine::IOException(job.svg.string() + ": " + _program + " gave no picture: " + e.what());
    }
    // Callers reserve room by the job's size, so a picture of another size must not get through.
    if (bitmap.width != job.width || bitmap.height != job.height)
        throw engine::IOException(job.svg.string() + ": drawn at " + std::to_string(bitmap.width) + "x" +
                                  std::to_string(bitmap.height) + " instead of " + std::to_string(job.width) +
                                  "x" + std::to_string(job.height));
    return bitmap;
}

std::vector<engine::Bitmap> SvgRasterizer::Rasterize(const std::vector<Job>& jobs) const {
    std::vector<engine::Bitmap> pictures(jobs.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::size_t failedAt = jobs.size();
    std::mutex failureLock;
    auto work = [&] {
        // Each index goes to one thread, so the writes to `pictures` touch different elements and
        // need no lock. A failure does not stop the other jobs, which is what lets the lowest
        // failing index win.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                pictures[i] = Rasterize(jobs[i]);
            } catch (...) {
                // The first failing job in the jobs' order is reported, whichever thread met it first.
                std::lock_guard lock(failureLock);
                if (i < failedAt) {
                    failedAt = i;
                    failure = std::current_exception();
                }
            }
        }
    };
    // The calling thread counts as one: 4 threads means 3 workers plus this one. With no jobs, no
    // worker starts and work() returns at once.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(_threads), jobs.size());
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < count; ++t) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
    return pictures;
}

}  // namespace app
