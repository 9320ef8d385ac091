#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace gf {

enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

void LogInfo(std::string_view line);
/// For what should never happen in play: a played-through test fails on an error that it did not expect.
void LogError(std::string_view line);

/// Redirects the log and gives the previous sink. Without one, errors go to standard error, and so does the rest
/// when GLIMMERFOLD_VERBOSE is set.
LogSink SetLogSink(LogSink sink);

/// Writes a line to standard error, or loses it where that cannot be written (a pipe that nobody reads, a full disk):
/// a log line never ends the thread that wrote it.
void WriteToStandardError(std::string_view line);

/// Runs a callback so that a failure in it is logged and ends only that call. False when it failed.
template <class Callback>
bool RunLogged(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        LogError(failure.what());
        return false;
    }
}

}  // namespace gf
