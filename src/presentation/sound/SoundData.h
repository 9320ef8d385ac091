#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Routine.h"

namespace gf {

class AudioClip;

enum class eSoundType { SE, BGM, AMB, MAX };

/// One clip, found by name among the built-in resources or else in the sound bundles.
class SoundData {
public:
    SoundData(const std::string& path, eSoundType type);

    /// None until loaded, and when the clip is nowhere.
    const std::shared_ptr<AudioClip>& data() const { return data_; }
    /// From the bundles in the package.
    Routine InitFromStramingAsset();
    /// From the downloaded bundles instead.
    Routine init();

private:
    void TakeFirst(const std::vector<std::shared_ptr<AudioClip>>& clips);

    std::shared_ptr<AudioClip> data_;
    /// The bundle to load from; empty for a built-in clip.
    std::string _path;
    std::string _filename;
};

}  // namespace gf
