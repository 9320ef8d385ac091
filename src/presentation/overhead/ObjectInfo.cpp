/*
 * Shows what belongs to a character on screen: a panel with name, gauges, skill bar, chat and
 * icons, and the damage numbers above it. Only the player and other players get a panel, so the
 * panel's methods do nothing without `objDetail`, while the numbers work for any object. UpdateMe
 * moves the panel and refreshes it from the character's parameters. The numbers come from the
 * pool, stay with this component in one ring per kind, and go back when it is destroyed.
 */
#include "presentation/overhead/ObjectInfo.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/pool/ObjectPool.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/draw/Camera.h"
#include "engine/object/Clock.h"
#include "field/actor/Actor.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/overhead/DamageDisplayUi.h"
#include "presentation/overhead/UIObjectInfoHelper.h"
#include "rules/CharacterParameter.h"
#include "ui/InputMenu.h"
#include "ui/effect/UIObjectManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

using Kind = CAL_DAMAGE_RESULT_TYPE;

constexpr int SkipEveryXFrame = 1;
constexpr float kNearRange = 15;
constexpr float kActiveCheckSeconds = 10;
constexpr float kGaugeSeconds = 1;
constexpr float kSkillLingerSeconds = 2;
constexpr float kChatSeconds = 5;
constexpr size_t MaxCount = 3;
constexpr float kHitEffectGap = 0.1f;
constexpr Vec2 CanvasPivot{0.5f};

// Other attack types give NONE, for which ParticleHelper starts nothing.
EFFECT HitEffectOf(ATTACK_TYPE type) {
    switch (type) {
        case ATTACK_TYPE::NORMAL: return EFFECT::attack_normal;
        case ATTACK_TYPE::MAGIC_FIRE: return EFFECT::attack_fire;
        case ATTACK_TYPE::MAGIC_WATER: return EFFECT::attack_water;
        case ATTACK_TYPE::MAGIC_WIND: return EFFECT::attack_wind;
        default: return EFFECT::NONE;
    }
}

// A maximum of 0 gives 0 instead of a division by zero; 150 of 200 gives 75.
int Percent(float value, float whole) { return whole > 0 ? ToInt(value * 100 / whole) : 0; }

// The result and the place must be set before ReInit, which reads both. So must `IsFromMonster`,
// which is left to the caller because the colour and size depend on it. Ending the number first
// lets one that is still floating start afresh.
void Restart(DamageDisplayUi& number, const DamageResult& result, const Object& over) {
    number.ForceEnd();
    number.damage = result;
    number.targetPosi = over.position();
    number.object().SetActive(true);
    number.ReInit();
}

}  // namespace

// No real percentage equals -1, so the next CalGauge sees a change and draws the gauge.
void ObjectInfo::Initilize() { hp_.percent = sp_.percent = -1; }

void ObjectInfo::OnStart() {
    charparam = object().GetInChildren<CharacterParameter>();
    if (!charparam) return;
    const bool isMain = charparam->baseType == BASE_TYPE::PLAYER;
    if (!isMain && charparam->baseType != BASE_TYPE::OTHERPLAYER) return;
    showHp = showSp = isMain;
    forceShow = !isMain;
    BuildPanel(UIManager::Instance()->object().Find("info"));
}

// Parts start hidden and are switched on when there is something to show. The name and its colour
// are read here once, so they must be set before OnStart.
void ObjectInfo::BuildPanel(Ref<Object> rootObj) {
    objDetail = InputMenu::Instance()->GetMenuObject(InputMenu::PARTS::objectinfo)->Clone(rootObj);
    objDetail->SetAsFirstSibling();
    cvG = objDetail->Get<CanvasGroup>();

    ObjectPart& parts = *ExClass::Parts(objDetail);
    const auto hidden = [&parts](std::string_view key) {
        const Ref<Object> part = parts.Get(key);
        part->SetActive(false);
        return part;
    };
    hp_ = {hidden("hp_group"), parts.Get<Image>("hp_gauge")};
    sp_ = {hidden("sp_group"), parts.Get<Image>("sp_gauge")};
    nameObj = hidden("name_group");
    skillBar = hidden("skill_group");
    chatGroup = hidden("chat_group");
    battle_icon = hidden("battle_icon");
    dead_icon = hidden("dead_icon");
    ui_icon = hidden("ui_icon");
    innerSkillbar = parts.Get<Image>("skill_gauge");
    skillText = parts.Get<Label>("skill_text");
    chatText = parts.Get<Label>("chat_text");
    parts.Get<Label>("name_text")->SetText(text);
    parts.Get<Label>("name_text")->color = colorText;
}

void ObjectInfo::OnEnable() {
    Updated::OnEnable();
    forceShow = false;
    // The first enabling can come before OnStart has built the panel. Once there is a panel,
    // `charparam` is set too.
    if (!objDetail) return;
    const bool isMain = charparam->baseType == BASE_TYPE::PLAYER;
    showHp = showSp = isMain;
    showName = forceShow = !isMain;
    objDetail->SetActive(true);
    chatGroup->SetActive(false);
    chatText->SetText("");
    // Deactivation cut these glides short.
    for (const Gauge* gauge : {&hp_, &sp_}) gauge->bar->fill = Clamp01(gauge->percent / 100.f);
}

void ObjectInfo::OnDisable() {
    showHp = false;
    // The chat would otherwise stay pending while disabled. OnEnable clears its text and hides it
    // anyway.
    hidingChat_.Stop();
    if (objDetail) objDetail->SetActive(false);
    Updated::OnDisable();
}

// The numbers hang under the effect root and the panel under the interface, so neither goes away
// with this object.
void ObjectInfo::OnDestroy() {
    for (const auto& [kind, ring] : logDict) {
        for (const Ref<DamageDisplayUi>& number : ring.numbers) {
            if (number && !number->object().IsDoomed()) number->ReturnPool();
        }
    }
    if (objDetail) objDetail->Destroy();
}

void ObjectInfo::UpdateMe() {
    if (!objDetail || (!showHp && !forceShow)) return;
    if (UIManager::Instance()->IsOnGui()) return CalPosition();  // The camera glides on behind a talk.
    // With a limit of 1 every second frame is skipped: the count goes to 1 and the frame runs,
    // then to 2 and is reset.
    if (++currentFrameCount > SkipEveryXFrame) {
        currentFrameCount = 0;
        return;
    }
    CheckCloseToplayer();
    CalName();
    IsVisible = vis;
    cvG->alpha = IsVisible ? 1 : 0;
    CalPosition();
    CalHpSpGuage();
}

// Visibility is measured on every run and applied through the alpha, but the panel is switched on
// or off only at the first check and then about every 10 seconds. A character that walks out of
// range therefore turns transparent first and is deactivated at a later check.
void ObjectInfo::CheckCloseToplayer() {
    vis = UIObjectInfoHelper::IsCloseToPlayer(object(), kNearRange);
    if (firstInitVisible && Clock::Now() <= nextActiveCheck_) return;
    nextActiveCheck_ = Clock::Now() + kActiveCheckSeconds;
    firstInitVisible = true;
    objDetail->SetActive(vis);
}

void ObjectInfo::CalName() { ExClass::SetActiveNonDub(nameObj, showName); }

void ObjectInfo::CalPosition() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = object().localPosition() + Vec3(0, height, 0);
    const Vec3 place{UIObjectInfoHelper::WorldToCanvasPosition(Screen::kBounds.Size(), CanvasPivot, *camera, point), 0};
    // Writes the place only when it differs, so a still character under a still camera costs no
    // move.
    if (objDetail->localPosition() != place) objDetail->SetLocalPosition(place);
}

void ObjectInfo::CalHpSpGuage() {
    if (!showHp) return;
    ExClass::SetActiveNonDub(hp_.group, showHp);
    ExClass::SetActiveNonDub(sp_.group, showSp);
    // The bonus belongs to the maximum: 50 of 80 + 20 is 50 percent.
    CalGauge(hp_, Percent(charparam->CurrentHp(), charparam->maxHp() + charparam->hpPlus));
    if (showSp) CalGauge(sp_, Percent(charparam->CurrentSp(), charparam->maxSp() + charparam->spPlus));
}

void ObjectInfo::CalGauge(Gauge& gauge, int val) {
    if (val == gauge.percent) return;
    // The new value is stored before the glide ends, so the following frames return early instead
    // of restarting it. The old glide is stopped because two would write the same fill. If a fall
    // from 80 to 60 is cut short by one to 50, the new glide runs from 0.6 to 0.5.
    const int old = std::exchange(gauge.percent, val);
    gauge.glide.Stop();
    gauge.glide = StartRoutine(UIObjectManager::LeapImgFill(gauge.bar, old / 100.f, val / 100.f, kGaugeSeconds));
}

// Fills the ring at the first use of a kind and then hands out its numbers in turn: 0, 1, 2, 0. A
// fourth hit thus takes over the number of the first, even if it is still floating. A total has a
// ring of one, so ShowTotalDamage gets the same number each time and can add to it.
DamageDisplayUi& ObjectInfo::GetDamageDisplayUi(Kind type) {
    Ring& ring = logDict[type];
    const size_t capacity = type == Kind::TOTAL_DAMAGE ? 1 : MaxCount;
    while (ring.numbers.size() < capacity) {
        const Ref<DamageDisplayUi> number =
            ObjectPool::Instance()->GetNormal<DamageDisplayUi>(PoolEnum::monsterdamageui);
        // It comes active, and as its last owner left it.
        number->ForceEnd();
        // Without a result, an early OnStart only deactivates the number instead of showing the
        // last owner's damage.
        number->damage.reset();
        number->IsFromMonster = false;
        number->object().SetParent(GameMainController::Instance()->EffRoot(), Keep::LocalPlacement);
        ring.numbers.push_back(number);
    }
    return *ring.numbers[ring.next++ % capacity];
}

void ObjectInfo::ShowDamage(const DamageResult& dmgRes, bool IsFromMonster, const Actor& parent, ATTACK_TYPE eType) {
    DamageDisplayUi& number = GetDamageDisplayUi(dmgRes.type);
    number.IsFromMonster = IsFromMonster;
    Restart(number, dmgRes, parent.object());
    if (dmgRes.type != Kind::MISS && dmgRes.type != Kind::LUCKY) PlayHitEffect(parent, eType);
}

void ObjectInfo::PlayHitEffect(const Actor& parent, ATTACK_TYPE eType) {
    // A reference into the map, so the assignment below stores the time for this attack type and
    // target. Hits at 1.00, 1.05 and 1.12 seconds play the first and third effect, as the first
    // blocks until 1.10.
    float& quietUntil = particleTime[{eType, parent.object().instanceId()}];
    if (Clock::Now() <= quietUntil) return;
    quietUntil = Clock::Now() + kHitEffectGap;
    ParticleHelper::Instance()->StartParticle(HitEffectOf(eType), parent.object(), {.addToParent = true});
}

void ObjectInfo::ShowTotalDamage(const DamageResult& dmgRes, const Object& parent) {
    DamageDisplayUi& total = GetDamageDisplayUi(Kind::TOTAL_DAMAGE);
    if (dmgRes.power() <= 0) return;
    // A total that has run out starts again from this hit alone. One still active grows: 30 and
    // then 20 show 50.
    if (!total.object().IsActiveSelf()) return Restart(total, DamageResult(Kind::TOTAL_DAMAGE, dmgRes.power()), parent);
    total.damage->SetPower(total.damage->power() + dmgRes.power());
    // Before ReInitTotalDmg, which sets the size of a grown total over the one chosen here.
    total.SetText();
    total.targetPosi = parent.position();
    total.ReInitTotalDmg();
}

void ObjectInfo::ShowExtraStatus(Kind type, const Object& parent) {
    // The power of 1 is not seen for kinds that have a word in the style table.
    Restart(GetDamageDisplayUi(type), DamageResult(type, 1), parent);
}

void ObjectInfo::ShowSkill(float SkillTime, std::string name, std::function<void()> callback) {
    if (objDetail) showingSkill = StartRoutine(DoShowSkill(SkillTime, std::move(name), std::move(callback)));
}

// Takes the name and callback by value, because the routine runs on after ShowSkill has returned.
// The callback comes when the gauge is full, and the bar stays for two more seconds. If
// HideReadySkill stops the routine before that, the callback is not called.
Routine ObjectInfo::DoShowSkill(float SkillTime, std::string name, std::function<void()> callback) {
    ShowReadySkill(name);
    co_await UIObjectManager::LeapImgFill(innerSkillbar, 0, 1, SkillTime);
    ExClass::Call(callback);
    co_await Seconds(kSkillLingerSeconds);
    skillBar->SetActive(false);
}

void ObjectInfo::ShowReadySkill(std::string name) {
    if (!objDetail) return;
    innerSkillbar->fill = 0;
    skillText->SetText(std::move(name));
    skillBar->SetActive(true);
}

void ObjectInfo::HideReadySkill() {
    if (!objDetail) return;
    showingSkill.Stop();
    innerSkillbar->fill = 0;
    skillText->SetText("");
    skillBar->SetActive(false);
}

void ObjectInfo::ShowChat(const std::string& message) {
    // A message that is still on show is ignored and does not extend its time. HideChatLater
    // empties the text, so the same words can appear again afterwards.
    if (!objDetail || !object().IsActive() || message.empty() || message == chatText->text()) return;
    chatText->SetText(message);
    chatGroup->SetActive(true);
    // Without this, the timer of the previous message would hide the new one too early.
    hidingChat_.Stop();
    hidingChat_ = StartRoutine(HideChatLater());
}

Routine ObjectInfo::HideChatLater() {
    co_await RealSeconds(kChatSeconds);
    chatGroup->SetActive(false);
    chatText->SetText("");
}

// A null icon, or one that is not among the three, hides them all.
void ObjectInfo::ShowOnlyIcon(Ref<Object> icon) {
    if (!objDetail) return;
    for (const Ref<Object>& each : {battle_icon, dead_icon, ui_icon}) each->SetActive(each == icon);
}

}  // namespace gf
