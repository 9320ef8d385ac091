/*
 * Finds one clip, first among the built-in resources and otherwise in a bundle. The constructor
 * decides which: an empty _path means the clip is already there, and both loading routines then
 * return at once.
 */
#include "presentation/sound/SoundData.h"

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "online/patch/AssetLoader.h"

namespace gf {
namespace {

// Tried in this order; the first that yields a clip wins.
constexpr const char* kExtensions[] = {".mp3", ".wav", ".ogg"};

}  // namespace

SoundData::SoundData(const std::string& path, eSoundType type) : data_(Resources::Load<AudioClip>("Sound/" + path)) {
    if (data_) return;
    // A tune named "Field_01" would come from "sound_pack_field"; other sounds share one bundle.
    _path = type == eSoundType::BGM ? "sound_pack_" + ToLower(Split(path, '_').front()) : "sound_pack";
    _filename = path;
}

Routine SoundData::InitFromStramingAsset() {
    if (_path.empty()) co_return;
    // Bound to this object, which must therefore stay in place until loading ends.
    const auto takeFirst = std::bind_front(&SoundData::TakeFirst, this);
    for (const char* extension : kExtensions) {
        co_await AssetLoader::Instance()->LoadLocalAsset<AudioClip>(_path, _filename + extension, takeFirst);
        if (data_) break;
    }
}

Routine SoundData::init() {
    if (_path.empty()) co_return;
    co_await AssetLoader::Instance()->LoadAsset<AudioClip>(_path, std::bind_front(&SoundData::TakeFirst, this));
}

void SoundData::TakeFirst(const std::vector<AudioClipPtr>& clips) {
    if (!clips.empty()) data_ = clips.front();
}

}  // namespace gf
