#pragma once

#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

class SpriteSheetPlayer;

/// The emotion bubble over a character. Each emotion shows with the given chance, and cuts off the one before.
class EmoManager : public Component {
public:
    void Heart(int percent) { Play("heart", percent); }
    void Anger(int percent) { Play("anger", percent, SE_ATK::atk_emoangry); }
    void Dot(int percent) { Play("dot", percent); }
    void Sweat(int percent) { Play("sweat", percent); }
    void Note(int percent) { Play("note", percent); }
    void Question(int percent) { Play("question", percent); }
    void Surprise(int percent) { Play("surprise", percent, SE_ATK::atk_emosurprise); }

    /// 100 always passes, and 0 once in 101.
    static bool CheckPlay(int percent);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Play(std::string spName, int percent, std::optional<SE_ATK> sound = {});
    Routine PlayCore(std::string spName);

    Ref<SpriteSheetPlayer> spPlayer;
    RoutineHandle co;
};

}  // namespace gf
