#pragma once

namespace gf {

/// One kill, as the quests count it.
struct KillMonsterData {
    int monId = 0;
    int level = 0;
    bool isBoss = false;
};

}  // namespace gf
