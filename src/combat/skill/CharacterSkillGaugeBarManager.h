#pragma once

#include <string>

#include "engine/object/Object.h"

namespace gf {

/// A bar in the world that grows while a skill charges, and removes itself soon after. Its children are the bar,
/// "skill", and a "label".
class CharacterSkillGaugeBarManager : public Component {
public:
    float ChargeTime = 5;
    std::string skillName = "EMPTY";
    bool isEnd = false;

    FIELDS(ChargeTime, skillName)

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    Ref<Object> skillGauge;
    /// Of its start.
    float time = 0;
};

}  // namespace gf
