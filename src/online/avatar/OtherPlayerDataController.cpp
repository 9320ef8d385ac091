/*
 * Plays one of two roles, chosen in Link. For the local user it writes both parts of the record
 * once and afterwards sends a part as it changes. For anyone else it stores each part as it
 * arrives and builds, moves and marks an avatar from them, but builds nothing until both parts
 * have come. Callbacks hold the link weakly and the running build is stopped in the destructor, so
 * dropping the link ends its work.
 */
#include "online/avatar/OtherPlayerDataController.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "data/master/MMonster.h"
#include "data/player/TUserData.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/registry/InputCharacter.h"
#include "online/avatar/OtherPlayer.h"
#include "online/avatar/OtherPlayerGenerateManager.h"
#include "online/avatar/OtherPlayerMovementController.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/actor/CharacterRig.h"
#include "presentation/overhead/ObjectInfo.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kBattleSeconds = 3;
constexpr float kRebuildSeconds = 1.5f;

RealtimeDatabase& Database() { return *RealtimeManager::Instance()->fbDb(); }

}  // namespace

std::shared_ptr<OtherPlayerDataController> OtherPlayerDataController::Link(const std::string& userKey) {
    // The setup runs after make_shared because Guarded needs weak_from_this, which is still empty
    // inside the constructor.
    const auto link = std::make_shared<OtherPlayerDataController>(userKey);
    if (userKey == TUserData::UserKey()) {
        link->SetupOwn();
    } else {
        link->SetupOther();
    }
    return link;
}

std::shared_ptr<OtherPlayerDataController> OtherPlayerDataController::Own() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    return player ? player->myOnlineController : nullptr;
}

// The local player's.

void OtherPlayerDataController::SetupOwn() {
    // Throws if the main character is not ready, so the own link may be made only after that.
    currentData = OtherPlayerData::CurrentData().value();
    hasAction_ = hasBasic_ = true;
    const OnlineDataBase* const parts[] = {&currentData._actionData, &currentData._basicData};
    for (const OnlineDataBase* part : parts) Database().Set(refKey() + part->subRef(), part->Json());
}

void OtherPlayerDataController::SetCurrentPosition() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return;
    const Cell cell = CellAt(player->object().position());
    SetPosition(cell.x, cell.y);
}

void OtherPlayerDataController::SetPosition(int x, int y) {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return;
    currentData.SetStride({x, y}, *player);
    currentData._actionData.Send(refKey());
    // Runs after the cell is sent, so a move that ends the battle state sends the action part a
    // second time.
    ResetBattleMode();
}

void OtherPlayerDataController::SetMode(Act ac) {
    // The new state is stored first and compared with the old one, so a repeated call costs no
    // write.
    if (std::exchange(currentData._actionData._currentAction, ac) != ac) currentData._actionData.Send(refKey());
}

void OtherPlayerDataController::BattleMode() {
    SetMode(Act::battle);
    lastBattleTime = Clock::RealTime() + kBattleSeconds;
}

// No timer ends the battle state; the first position report after the time has passed does. A hit
// at 10.0 sets the limit to 13.0, so a move at 12.0 keeps the state and one at 13.5 clears it.
void OtherPlayerDataController::ResetBattleMode() {
    if (Clock::RealTime() > lastBattleTime && currentData._actionData._currentAction == Act::battle) SetMode(Act::none);
}

void OtherPlayerDataController::UIMode() {
    // Opening or closing a menu must not overwrite the dead state.
    if (currentData._actionData._currentAction != Act::dead)
        SetMode(UIManager::Instance()->IsOnGui() ? Act::ui : Act::none);
}

void OtherPlayerDataController::ResetBaseData() {
    const std::optional<OtherPlayerData> now = OtherPlayerData::CurrentData();
    if (!now) return;
    // The action part stays as the others know it, or the end of a menu would seem no change and never be sent.
    currentData._basicData = now->_basicData;
    currentData._basicData.Send(refKey());
}

// Another player's.

void OtherPlayerDataController::SetupOther() {
    actionListener_ = Database().ListenTo(refKey() + currentData._actionData.subRef(),
                                          Guarded(&OtherPlayerDataController::HandleActionDataChanged));
    basicListener_ = Database().ListenTo(refKey() + currentData._basicData.subRef(),
                                         Guarded(&OtherPlayerDataController::HandleBasicDataChanged));
}

Ref<OtherPlayer> OtherPlayerDataController::otherPlayer() const { return pObject.As<OtherPlayer>(); }

void OtherPlayerDataController::HandleActionDataChanged(const RealtimeRecord& record) {
    const auto action = ParseOnlineRecord<ActionData>(userKey, record.json);
    if (!action) return;
    currentData._actionData = *action;
    // Only the first action part can ask for a build, and only if the basic part is already there.
    // Later ones just move the avatar.
    if (!std::exchange(hasAction_, true)) RequestRebuild();
    // A hidden avatar is left alone. Its newest cell stays in currentData and is handed on when
    // the avatar is shown again.
    if (!pObject || !pObject->object().IsActive()) return;
    ProcessMove();
    ProcessStatusIcon();
}

void OtherPlayerDataController::HandleBasicDataChanged(const RealtimeRecord& record) {
    const auto basic = ParseOnlineRecord<BasicData>(userKey, record.json);
    if (!basic) return;
    currentData._basicData = *basic;
    hasBasic_ = true;
    // Looks are applied only while an avatar is made, so each basic part asks for a new one.
    RequestRebuild();
}

// Needs an avatar: callers check pObject or have just set it.
void OtherPlayerDataController::ProcessMove() { otherPlayer()->movementController()->SetNextData(currentData); }

void OtherPlayerDataController::ProcessStatusIcon() {
    ObjectInfo& plate = *pObject->objInfo();
    switch (currentData._actionData._currentAction) {
        case Act::none: return plate.HideAllIcon();
        case Act::battle: return plate.ShowBattleIcon();
        case Act::ui: return plate.ShowUiIcon();
        case Act::dead: return plate.ShowDeadIcon();
    }
}

void OtherPlayerDataController::RequestRebuild() {
    if (!CurrentData()) return;
    // Rebuild reads currentData when it runs, not when it is asked for, so a burst of changes does
    // not build from outdated looks.
    TaskRunner::Instance()->ThrottleLastTask(Guarded(&OtherPlayerDataController::Rebuild), kRebuildSeconds,
                                             throttleKey_);
}

void OtherPlayerDataController::Rebuild() {
    // A build still loading older looks must not finish after the new one and replace it.
    build_.Stop();
    // The old avatar stands until the new one is made, so that it does not blink out for the loading.
    if (!currentData.isOnCurrentMap()) return DeleteMe();
    build_ = ExClass::RunRoutine(CreateNewPlayer(currentData));
}

void OtherPlayerDataController::DeleteMe() {
    build_.Stop();
    DestroyAvatar();
}

void OtherPlayerDataController::DestroyAvatar() {
    // The field is cleared before the object goes, so nothing that runs during the destruction
    // finds it through this link.
    if (const Ref<Actor> avatar = std::exchange(pObject, nullptr)) avatar->object().DestroyNow();
}

// The looks come from this copy, taken when the build starts, and stay the same across the waits.
// ProcessMove uses currentData instead, so a move that arrives during the loading still counts.
Routine OtherPlayerDataController::CreateNewPlayer(OtherPlayerData data) {
    const std::shared_ptr<MMonster> species = data.mMonster();
    // An id without a row also removes the old avatar, since its looks are no longer true.
    if (!species) co_return DestroyAvatar();
    // The pictures come first, so that a link that ends during the wait leaves nothing half made.
    CharacterSheets sheets = co_await CharacterSheets::Load(species->id);
    const Ref<Object> avatar = InputCharacter::Instance()->GetOtherPlayer(species->leg);
    if (!avatar) co_return DestroyAvatar();
    avatar->SetParent(OtherPlayerGenerateManager::Instance()->object());
    avatar->SetActive(true);
    DestroyAvatar();
    // Set before Become and ProcessMove, which both reach the avatar through pObject.
    pObject = avatar->Get<OtherPlayer>();
    otherPlayer()->Become(data, std::move(sheets));
    ProcessMove();
    co_await NextFrame();  // The name plate is made when it starts.
    // Checked again because the avatar may have gone during the frame.
    if (pObject) ProcessStatusIcon();
}

}  // namespace gf
