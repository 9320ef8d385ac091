/*
 * Sends log lines to one process-wide sink, with standard error as the fallback. LogInfo and
 * LogError both end in Write, which shares gMutex with SetLogSink, so another thread cannot swap
 * the sink while it handles a line.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/FreshStart.h"

namespace gf {
namespace {

std::recursive_mutex gMutex;  // The embedded server logs from its own threads.
LogSink gSink;

const KeptForGood kept([] {
    const std::lock_guard lock(gMutex);
    gSink = {};
});

void Write(LogLevel level, std::string_view line) {
    static const bool verbose = std::getenv("GLIMMERFOLD_VERBOSE") != nullptr;
    const std::lock_guard lock(gMutex);
    if (level == LogLevel::Error && !gSink) WriteToStandardError(fmt::format("error: {}", line));
    if (level == LogLevel::Info && verbose) WriteToStandardError(line);
    // Called with the lock held. The mutex is recursive, so a sink that logs a line itself comes
    // back in here instead of deadlocking.
    if (gSink) gSink(level, line);
}

}  // namespace

void LogInfo(std::string_view line) { Write(LogLevel::Info, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

void WriteToStandardError(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(gMutex);
    return std::exchange(gSink, std::move(sink));
}

}  // namespace gf
