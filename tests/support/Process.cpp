#include "support/Process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/base/Strings.h"

namespace gf {

Process::Process(const std::string& command) {
    const std::string script = "exec </dev/null >'" + (folder_ / "output").string() + "' 2>&1; " + command;
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("Could not start " + command);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // As a shell or systemd starts it, whatever this process ignores or blocks.
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(127);
}

Process::~Process() {
    Signal(SIGKILL);
    ExitCode();
}

bool Process::Reap(int options) {
    if (int status = 0; exitCode_ < 0 && waitpid(id_, &status, options) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_ >= 0;
}

bool Process::IsRunning() { return !Reap(WNOHANG); }

void Process::Signal(int signal) const {
    if (exitCode_ < 0) kill(id_, signal);
}

int Process::ExitCode() {
    Reap(0);
    return exitCode_;
}

std::string Process::Output() const { return ReadFile(folder_ / "output").value_or(""); }

void Process::AwaitOutput(const std::string& text) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 1min;; std::this_thread::sleep_for(10ms)) {
        const bool over = !IsRunning() || steady_clock::now() > end;
        if (Contains(Output(), text)) return;
        if (over) throw std::runtime_error("'" + text + "' never came. The output was: " + Output());
    }
}

void RaiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

int OpenFilesOf(pid_t process) {
    std::error_code gone;
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", process), gone);
    return int(std::distance(files, {}));
}

std::string ReadProcFile(const Path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void AwaitStopped(pid_t process) {
    const Path tasks = fmt::format("/proc/{}/task", process);
    const auto allStopped = [&] {
        std::error_code gone;
        for (const auto& task : std::filesystem::directory_iterator(tasks, gone)) {
            const std::string stat = ReadProcFile(task.path() / "stat");
            const size_t name = stat.rfind(')');  // The state follows the program's name, which may hold anything.
            if (name != std::string::npos && name + 2 < stat.size() && stat[name + 2] != 'T' && stat[name + 2] != 't')
                return false;
        }
        return true;
    };
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         !allStopped() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace gf
