/*
 * Runs the pilot from the command line, on a script or on lines from standard input, and prints an
 * answer for each command. Every line goes through Answer, which turns exceptions into error lines
 * and handles a restart itself. A restart replaces the process with the same program, and hands
 * over the data folder, the clock and the next script line as extra arguments. The exit code is 0
 * only if everything passed.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Json.h"
#include "engine/crypto/Crypto.h"
#include "pilot/Pilot.h"
#include "pilot/Script.h"

namespace gf::pilot {
namespace {

/// One run of the pilot program. Only a new process forgets the game's static state, so `restart` starts the program
/// anew and tells it where to go on.
class Flight {
public:
    // The options write straight into the members, so this object must stay in place until parsing
    // is done.
    void DeclareOptions(CLI::App& commandLine) {
        // A restart appends its options to the original arguments, so the same option can come
        // twice and the later value must win.
        commandLine.option_defaults()->take_last();
        commandLine.add_option("--data", options_.dataFolder, "The data folder; a temporary one when not given");
        commandLine.add_option("--seed", options_.seed, "Fixes every roll");
        commandLine.add_option("--lang", options_.language, "The device's language")
            ->check(CLI::IsMember({"en", "ja"}));
        commandLine.add_option("--server", options_.server, "Play on that server");
        commandLine.add_option("--broker", options_.broker, "Meet other players through that broker");
        commandLine.add_option("--date", options_.date, "When the virtual clock starts");
        commandLine.add_option("--scene", options_.firstScene, "Open that scene instead of the game");
        commandLine.add_flag("--realtime", options_.realtime, "Use the real clock");
        commandLine.add_flag("--quiet", quiet_, "Leave out the plain oks");
        // The empty group hides these two from the help; Restart passes them to the next process.
        commandLine.add_option("--resume", firstLine_)->group("");
        commandLine.add_flag("--temporary", temporary_)->group("");
        commandLine.add_option("script", script_, "The script; standard input when not given");
    }

    // Keeps the raw arguments for a restart, then plays. An exception that gets this far is
    // printed and counts as a failure.
    bool Fly(std::vector<std::string> arguments) {
        arguments_ = std::move(arguments);
        if (options_.dataFolder.empty()) {
            options_.dataFolder = std::filesystem::temp_directory_path() / ("glimmerfold-" + SecureRandomText(10));
            // After a restart the folder comes in through the data option, so only this flag still
            // tells that it has to be deleted.
            temporary_ = true;
        }
        bool passed = false;
        try {
            pilot_.emplace(options_);
            passed = script_.empty() ? Converse() : PlayScript();
        } catch (const std::exception& failure) {
            fmt::print("error {}\n", failure.what());
        }
        // The game must be gone before its data folder is removed.
        pilot_.reset();
        if (temporary_) std::filesystem::remove_all(options_.dataFolder);
        return passed;
    }

private:
    bool PlayScript() {
        const std::vector<ScriptLine> lines = ReadScript(script_);
        // The index counts commands after includes are flattened, not lines of a file.
        for (size_t i = firstLine_; i < lines.size(); ++i) {
            // Passes the index of the following command, so that a restart goes on after itself
            // and does not repeat. The first failure ends the script.
            if (Answer(lines[i].text, i + 1)) continue;
            fmt::print(stderr, "{}: {}\n", lines[i].origin, lines[i].text);
            return false;
        }
        return true;
    }

    /// Goes on after an error, so that somebody at a terminal can try again.
    bool Converse() {
        std::setvbuf(stdin, nullptr, _IONBF, 0);  // A restart must not lose lines that were read ahead.
        bool passed = true;
        for (std::string line; std::getline(std::cin, line);) passed &= Answer(line, 0);
        return passed;
    }

    // The line number matters only to a restart. Lines from standard input pass 0, because the new
    // process simply reads on from the same input.
    bool Answer(const std::string& line, size_t nextLine) {
        try {
            // Restart never returns, so the line does not reach the pilot.
            if (Words words(line); !words.AtEnd() && words.Word() == "restart") Restart(words.Number(0), nextLine);
            const Value answer = pilot_->Run(line);
            Say(answer.IsNull() ? "ok" : "ok " + WriteJson(answer));
            return true;
        } catch (const std::exception& failure) {
            Say(std::string("error ") + failure.what());
            return false;
        }
    }

    void Say(const std::string& line) const {
        // Quiet hides only a bare ok; answers with a value and errors still appear. The flush
        // matters before a restart, as replacing the process drops buffered output.
        if (!quiet_ || line != "ok") std::cout << line << std::endl;
    }

    [[noreturn]] void Restart(double secondsAway, size_t nextLine) {
        // The date is taken while the game still exists. With no number given, the new clock
        // starts one second after the old one.
        const std::string date = (DateTime::Now() + TimeSpan::FromSeconds(secondsAway + 1)).ToString();
        pilot_.reset();
        Say("ok");
        arguments_.insert(arguments_.end(), {"--data", options_.dataFolder.string(), "--date", date, "--resume",
                                             std::to_string(nextLine)});
        if (temporary_) arguments_.push_back("--temporary");
        std::vector<char*> pointers;
        // Pointers are collected only once the list is complete, since adding an argument could
        // move the strings. The closing null is what execv needs to find the end.
        for (std::string& argument : arguments_) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // On success this does not return, so the lines below run only when the program could not
        // be started.
        execv("/proc/self/exe", pointers.data());
        std::perror("Could not restart");
        std::exit(1);
    }

    Pilot::Options options_;
    Path script_;
    // An index into the flattened script, nonzero only when resuming after a restart.
    size_t firstLine_ = 0;
    bool quiet_ = false, temporary_ = false;
    std::vector<std::string> arguments_;
    std::optional<Pilot> pilot_;
};

}  // namespace
}  // namespace gf::pilot

// The macro returns from here itself on bad arguments or a call for help, before any game is
// started.
int main(int argc, char** argv) {
    gf::pilot::Flight flight;
    CLI::App commandLine("Plays Glimmerfold without a display. See docs/pilot.md.", "glimmerfold-pilot");
    flight.DeclareOptions(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    return flight.Fly({argv, argv + argc}) ? 0 : 1;
}
