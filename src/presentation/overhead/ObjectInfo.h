#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/GlobalEnum.h"
#include "core/loop/CorutineManager.h"

namespace gf {

class Actor;
class CanvasGroup;
class CharacterParameter;
class DamageDisplayUi;
class DamageResult;
class Image;
class Label;

/// What shows over a character. Everyone has floating numbers and hit effects. Only the main character and other
/// players have the panel, without which the cast bar, the chat bubble and the icons do nothing.
class ObjectInfo final : public Updated<> {
public:
    /// The gauges fill anew from empty.
    void Initilize();
    void UpdateMe() override;

    void ShowDamage(const DamageResult& dmgRes, bool IsFromMonster, const Actor& parent, ATTACK_TYPE eType);
    /// Adds the hit to the total that is showing, or starts a new one.
    void ShowTotalDamage(const DamageResult& dmgRes, const Object& parent);
    void ShowExtraStatus(CAL_DAMAGE_RESULT_TYPE type, const Object& parent);

    /// Fills the cast bar over that time and then calls back.
    void ShowSkill(float SkillTime, std::string name, std::function<void()> callback = {});
    void ShowReadySkill(std::string name);
    void HideReadySkill();

    /// Shown as it is written, tags and all.
    void ShowChat(const std::string& message);
    void ShowBattleIcon() { ShowOnlyIcon(battle_icon); }
    void ShowDeadIcon() { ShowOnlyIcon(dead_icon); }
    void ShowUiIcon() { ShowOnlyIcon(ui_icon); }
    void HideAllIcon() { ShowOnlyIcon(nullptr); }

    /// How far above the character the panel stands, in world units.
    float height = 1;
    bool showHp = false, showSp = false, showName = false, forceShow = false;
    /// The name and its colour, read when the panel is built.
    std::string text;
    Color colorText = kWhite;

    FIELDS(height, showHp, showSp, showName, text, colorText)

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Gauge {
        Ref<Object> group;
        Ref<Image> bar;
        /// What it was last sent toward.
        int percent = -1;
        RoutineHandle glide;
    };
    /// The numbers of one kind, used in turn.
    struct Ring {
        std::vector<Ref<DamageDisplayUi>> numbers;
        size_t next = 0;
    };

    void BuildPanel(Ref<Object> rootObj);
    void CheckCloseToplayer();
    void CalName();
    void CalPosition();
    void CalHpSpGuage();
    void CalGauge(Gauge& gauge, int val);
    void ShowOnlyIcon(Ref<Object> icon);
    Routine DoShowSkill(float SkillTime, std::string name, std::function<void()> callback);
    Routine HideChatLater();

    DamageDisplayUi& GetDamageDisplayUi(CAL_DAMAGE_RESULT_TYPE type);
    void PlayHitEffect(const Actor& parent, ATTACK_TYPE eType);

    Ref<CharacterParameter> charparam;
    Ref<Object> objDetail, nameObj, skillBar, chatGroup, battle_icon, dead_icon, ui_icon;
    Ref<CanvasGroup> cvG;
    Ref<Image> innerSkillbar;
    Ref<Label> skillText, chatText;
    Gauge hp_, sp_;
    RoutineHandle showingSkill, hidingChat_;

    int currentFrameCount = 0;
    bool vis = false, IsVisible = false, firstInitVisible = false;
    float nextActiveCheck_ = 0;

    std::map<CAL_DAMAGE_RESULT_TYPE, Ring> logDict;
    /// By attack type and victim, the game time until which no further hit effect plays.
    std::map<std::pair<ATTACK_TYPE, int>, float> particleTime;
};

}  // namespace gf
