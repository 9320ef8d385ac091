#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/sound/Wave.h"
#include "engine/base/Files.h"

namespace gf::content {

/// Drives sox, abc2midi and FluidSynth in a scratch folder of its own. Failures throw std::runtime_error.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// A recipe is sox effect chains joined by "|"; they sound together.
    Wave Synthesize(std::string_view recipe) const;
    /// An ABC tune played once, with the ring of its last notes.
    Wave Perform(std::string_view abc) const;
    std::string EncodeOgg(const Wave& wave) const;

private:
    /// Gives what the program printed.
    std::string Run(std::vector<std::string> command) const;
    Wave ReadSamples(int channels) const;

    Path folder_, samplesFile_;
};

}  // namespace gf::content
