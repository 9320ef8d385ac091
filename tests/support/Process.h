#pragma once

#include <sys/types.h>

#include <string>

#include "support/TempFolder.h"

namespace gf {

/// A shell command running beside the test. It is killed when this goes, or when the test's process dies.
class Process {
public:
    /// Put "exec" before the program, so that signals reach it and not the shell. It starts with SIGPIPE at its default
    /// and no signal blocked, as from a shell.
    explicit Process(const std::string& command);
    ~Process();

    /// The program's, once it has been exec'd.
    pid_t id() const { return id_; }
    bool IsRunning();
    void Signal(int signal) const;
    /// Waits for its end. A signal's number plus 128 when that ended it.
    int ExitCode();

    /// Both of its streams so far.
    std::string Output() const;
    /// Waits until the output holds that text. Throws when it ends first, or after a minute.
    void AwaitOutput(const std::string& text);

private:
    bool Reap(int options);

    TempFolder folder_;
    pid_t id_ = 0;
    int exitCode_ = -1;
};

/// Lets this process open as many files as the system allows it.
void RaiseFileLimit();
/// The files that a process holds open, sockets included.
int OpenFilesOf(pid_t process);

/// A file of /proc, which gives its size as 0: empty when it is gone.
std::string ReadProcFile(const Path& file);

/// Waits, two seconds at most, until every thread of a process that was sent SIGSTOP has stopped: a thread that is in
/// the middle of its work when the signal comes finishes it first, and on a busy machine may answer one more request.
void AwaitStopped(pid_t process);

}  // namespace gf
