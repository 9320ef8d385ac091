#pragma once

#include <string>
#include <vector>

#include "engine/object/Routine.h"

/// Loads and unloads take place at the start of the next frame, whether or not anybody awaits them.
namespace gf::Scenes {

enum class Mode { Single, Additive };

/// Loads content/scenes/`name`.yaml. In single mode every other scene goes first, and this one becomes the active one.
Wait Load(std::string name, Mode mode = Mode::Single);
Wait Unload(std::string name);

bool IsLoaded(const std::string& name);
/// New objects without a parent go to the active scene.
void SetActive(const std::string& name);
std::string ActiveName();
/// The loaded scenes' names, oldest first.
std::vector<std::string> LoadedNames();

/// For the frame loop.
void RunPending();

}  // namespace gf::Scenes
