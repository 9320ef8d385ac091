#pragma once

#include <stdexcept>
#include <string>

#include "core/enums/TextIds.h"
#include "engine/base/Files.h"

namespace gf {

/// A start that cannot go on until the player puts something right. `what()` is for the log; the player reads `told`,
/// worded in their language, with `file` (and its line, where one is known) and `detail` filled in.
struct StartRefusal : std::runtime_error {
    StartRefusal(MTEXT_NUM told, Path file, int line, std::string detail, const std::string& logged);

    MTEXT_NUM told;
    Path file;
    /// 0 where the refusal is of a whole file.
    int line;
    std::string detail;
};

/// What the player is told of a failed start, in the language that the device last chose. The data folder's databases
/// need not be open: the words come from the game's own copy.
std::string ToldOfFailedStart(const std::exception& failure);

}  // namespace gf
