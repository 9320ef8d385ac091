/*
 * Makes and encodes sound by running command line programs and passing files between them. Each
 * Studio owns a temporary folder, which its destructor deletes. Synthesize, Perform and EncodeOgg
 * all go through the same samples file, and Run overwrites one log. So although the methods are
 * const, one Studio must not be used by two threads at once.
 */
#include "content/sound/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace gf::content {
namespace {

// Another sound font changes how tunes sound but not their cache keys, so kRenderingVersion must
// be raised with it.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Raw sample files carry no rate, so every program has to be told the same one.
const std::string kRateText = std::to_string(Wave::kRate);

}  // namespace

Studio::Studio() {
    std::string name = std::filesystem::temp_directory_path() / "glimmerfold-studio-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("no scratch folder could be made");
    // By now mkdtemp has replaced the X's in place with the name of the folder it made.
    folder_ = name;
    samplesFile_ = folder_ / "samples.f32";
}

Studio::~Studio() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Wave Studio::Synthesize(std::string_view recipe) const {
    Wave mix;
    for (const std::string& layer : Split(recipe, '|')) {
        // -R makes the noise the same in every build.
        std::vector<std::string> command{"sox", "-R", "-r", kRateText, "-n", samplesFile_};
        // Two spaces in a row give an empty word, which sox would receive as an empty argument.
        for (std::string& word : Split(layer, ' ')) {
            if (!word.empty()) command.push_back(std::move(word));
        }
        // Mono, without what lies below hearing, and with an end even if the recipe forgets one.
        command.insert(command.end(), {"remix", "-", "vol", "0.5", "highpass", "45", "trim", "0", "60"});
        Run(std::move(command));
        // The layer has to be read now, since the next one writes to the same file.
        mix.Mix(ReadSamples(1));
    }
    return mix;
}

Wave Studio::Perform(std::string_view abc) const {
    const Path score = folder_ / "tune.abc", midi = folder_ / "tune.mid";
    // The temporary stream closes at the end of this statement, so the score is complete on disk
    // before abc2midi opens it.
    std::ofstream(score) << abc;
    // A bar of the wrong length is only a warning to abc2midi, but it would put the loop out of step.
    for (const std::string& line : Split(Run({"abc2midi", score, "-o", midi}), '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
    }
    // The output is headerless stereo floats, which is why two channels are read back.
    Run({"fluidsynth", "-niq", "-r", kRateText, "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7",
         "-T", "raw", "-O", "float", "-F", samplesFile_, kSoundFont, midi});
    return ReadSamples(2);
}

std::string Studio::EncodeOgg(const Wave& wave) const {
    std::string bytes(wave.samples.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), wave.samples.data(), bytes.size());
    std::ofstream(samplesFile_, std::ios::binary) << bytes;
    const Path ogg = folder_ / "clip.ogg";
    // The input has no header either, so rate and channel count are given before the file name.
    // For Ogg, -C sets the quality.
    Run({"sox", "-R", "-r", kRateText, "-c", std::to_string(wave.channels), samplesFile_, "-C", "3", ogg});
    return ReadFile(ogg).value();
}

std::string Studio::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // The pointers lead into the words of command, which must stay unchanged until the program has
    // been started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const Path log = folder_ / "log";
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This must follow the opening of the log. The other way round, error output would go to the
    // parent's standard output and be lost to the messages.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // No shell is involved, so quotes and wildcards in a recipe reach the program as they are. The
    // error comes as the return value, not in errno.
    const int failure = posix_spawnp(&child, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (failure) throw std::runtime_error(command[0] + " could not be started: " + std::strerror(failure));

    int status = 0;
    // A zero status means a normal exit with code 0; a program ended by a signal counts as failed.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string printed = ReadFile(log).value_or("");
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + std::string(Trim(printed)));
    return printed;
}

Wave Studio::ReadSamples(int channels) const {
    const std::string bytes = ReadFile(samplesFile_).value_or("");
    if (bytes.size() < sizeof(float)) throw std::runtime_error("makes no sound");
    // Only whole floats are kept: 10 bytes would give 2 samples.
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

}  // namespace gf::content
