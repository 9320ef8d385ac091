/*
 * Runs a party over two kinds of record: a request, which tells a user's party and whom they
 * invite, and a membership below the party's key, which also carries the member's newest share.
 * Inviting and accepting first count the members by a read, then look at the player's state again,
 * as it may have changed meanwhile. Join and Leave change the saved key, the records and the party
 * listener together, in an order that matters. Shares from other members come through that
 * listener and become experience and drops.
 */
#include "combat/drop/ItemGenerate.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "data/player/TUserData.h"
#include "engine/base/Format.h"
#include "engine/text/RichText.h"
#include "field/CommonHelper.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/avatar/OtherPlayerGenerateManager.h"
#include "online/chat/UI_FriendEventMenu.h"
#include "online/chat/UI_OnlineChatMenu.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"
#include "rules/PlayingData.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr int kPartyKeyLength = 12;
// An invitation stamped 20 seconds ago can still be accepted, one stamped 30 seconds ago cannot.
constexpr int kInvitationSeconds = 30;
// The cap is 2 to the power of 31; a fifth of it is about 429 million, which fits an int.
constexpr float kSharedPart = 0.2f, kMostSharedExp = 2147483648.f;

bool IsInParty() { return !PlayerOnlineManager::partyKey().empty(); }

void PostOwnLook() {
    if (const auto own = OtherPlayerDataController::Own()) own->ResetBaseData();
}

// The items fall where the sender's avatar stands, so a share from a member without an avatar here
// lays nothing.
void LayShareOf(const PartyData& share) {
    const auto link = OtherPlayerGenerateManager::LinkOf(share._userKey);
    if (link && link->pObject)
        ItemGenerate::Instance()->QueueReported(share._partyItemGain, link->CurrentData()->cell());
}

}  // namespace

void RealtimeManager::InitPartyRequestEvent() {
    partyRequestQuery_ = Listen(partyReqRefKey, OnlineDataBase::StampBefore(kRecentSeconds),
                                &RealtimeManager::SetPartyRequestDataByJson);
    // The party key is saved, so the player may already be in a party when the online layer
    // starts.
    SetPartyCallback();
}

void RealtimeManager::SetPartyCallback() {
    // Dropping the old listener first lets this be called for a new party without still hearing
    // the former one. With leftAt_ at 0 the listener looks back ten seconds; after leaving four
    // seconds ago, just those four.
    RemovePartyCallback();
    if (!IsInParty()) return;
    // Whoever leaves and comes straight back has been paid for what came before.
    const int64_t startAt = std::max(OnlineDataBase::StampBefore(kRecentSeconds), leftAt_);
    currentPartyQuery = Listen(partyDataRefKey + "/" + PlayerOnlineManager::partyKey(), startAt,
                               &RealtimeManager::HandlPartyDataValueChanged);
}

void RealtimeManager::RemovePartyCallback() { currentPartyQuery.reset(); }

void RealtimeManager::RenewMembership() {
    // Sends a share of nothing, which replaces the one last written at that path, so coming back
    // does not pay the others a second time.
    if (IsInParty()) PartyData::Mine().Send(partyDataRefKey);
}

// Joining and leaving.

void RealtimeManager::CreateParty() {
    if (isReady && !IsInParty()) Join(CommonHelper::RandomString(kPartyKeyLength));
}

void RealtimeManager::Join(const std::string& partyKey) {
    // The key is set first because everything below reads it: the request, the listener's path,
    // and the path of the membership.
    PlayerOnlineManager::SetPartyKey(partyKey);
    SendPartyRequestData();
    SetPartyCallback();
    PartyData::Mine().Send(partyDataRefKey);
    PostOwnLook();
    if (const auto others = OtherPlayerGenerateManager::Instance()) others->RebuildPartyMembers();
}

void RealtimeManager::LeaveParty(std::function<void()> left) {
    if (!isReady) return;
    // The party may have ended while the dialog was open, so membership is tested on confirmation.
    // The callback runs in either case.
    GlobalMenuManager::Instance()->ShowAlert(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_Confirmleavingparty), "", nullptr,
                                             WhileAlive([this, left] {
                                                 if (IsInParty()) Leave();
                                                 ExClass::Call(left);
                                             }),
                                             [] {});
}

void RealtimeManager::Leave() {
    // Has to come before the key is cleared: the path is built from the current key, and with an
    // empty one the membership would stay in the database.
    PartyData::Mine().Remove(partyDataRefKey);
    PlayerOnlineManager::SetPartyKey("");
    // Comes after the key is cleared, so that the request it sends shows peers neither a party nor
    // an invited user.
    CancelRequestParty();
    PostOwnLook();
    RemovePartyCallback();
    // Remembered so that a listener opened by a quick return does not reach back to shares from
    // before this moment.
    leftAt_ = OnlineDataBase::StampBefore(0);
}

// Invitations.

void RealtimeManager::SendPartyRequestData() { PartyRequestData::Mine().Send(partyReqRefKey); }

// Before the online layer is ready the answer is never called; outside a party it is false at
// once. Otherwise it waits for the count.
void RealtimeManager::RequestParty(const std::string& targetuserKey, Answer isComplete) {
    if (!isReady) return;
    if (!IsInParty()) return isComplete(false);
    GetPartyMemberCount(PlayerOnlineManager::partyKey(),
                        [=, this](int members) { isComplete(Invite(targetuserKey, members)); });
}

bool RealtimeManager::Invite(const std::string& userKey, int members) {
    const Ref<SubMenuManager> hud = SubMenuManager::Instance();
    if (!hud) return false;  // The count has arrived in the middle of a warp.
    if (members >= Define::maxPartyMember) {
        hud->ShowLogMessage(ExClass::Text(MTEXT_NUM::UI_PARTY_PartyFull));
        return false;
    }
    const auto link = OtherPlayerGenerateManager::LinkOf(userKey);
    // Checked after the read, during which the target's avatar may have gone or the player may
    // have left the party.
    if (!link || !link->CurrentData() || !IsInParty()) return false;

    const bool isFree = link->CurrentData()->leaderUserKey().empty();
    if (isFree) {
        // Set before sending, as PartyRequestData::Mine() reads it from there. There is one place
        // for an invited user, so a new invitation replaces the one before.
        PlayerOnlineManager::requestingPartyUserKey = userKey;
        SendPartyRequestData();
    }
    const MTEXT_NUM line = isFree ? MTEXT_NUM::UI_PARTY_PartyRequest : MTEXT_NUM::UI_PARTY_Alreadyhasparty0;
    // The name comes from another player and goes into a formatted line, where any markup in it
    // would otherwise take effect.
    hud->ShowLogMessage(Format(ExClass::Text(line), EscapeRichText(link->CurrentData()->_basicData._userName)));
    return isFree;
}

// The request record is not removed but sent again without an invited user, so it still tells the
// party key of a player who is in one.
void RealtimeManager::CancelRequestParty() {
    if (!isReady) return;
    PlayerOnlineManager::requestingPartyUserKey.clear();
    SendPartyRequestData();
}

void RealtimeManager::SetPartyRequestDataByJson(const RealtimeRecord& record) {
    const auto request = ParseOnlineRecord<PartyRequestData>(record.key, record.json);
    if (!request) return;
    // Kept for every sender, not just for those who invite this player. A later request replaces
    // the earlier, which is how a withdrawn invitation disappears.
    partyRequestList.insert_or_assign(record.key, *request);
    // A request without a party key leaves nothing to join, so no dialog opens for it.
    if (request->_requestingUserKey == TUserData::UserKey() && !request->_leaderUserKey.empty())
        UI_FriendEventMenu::OpenAccept(*request);
}

std::optional<PartyRequestData> RealtimeManager::GetPartyRequstData(const std::string& userKey) {
    const auto found = partyRequestList.find(userKey);
    if (found == partyRequestList.end() || !found->second.isAlive(kInvitationSeconds)) return std::nullopt;
    return found->second;
}

void RealtimeManager::AcceptParty(const std::string& requestinguserKey, Answer isComplete) {
    if (!isReady) return;
    const std::optional<PartyRequestData> request = GetPartyRequstData(requestinguserKey);
    // The request is looked up afresh, since it may have expired, or now name someone else, after
    // the dialog was opened.
    if (IsInParty() || !request || request->_requestingUserKey != TUserData::UserKey() ||
        request->_leaderUserKey.empty())
        return isComplete(false);
    // The lambda holds its own copy of the request, so a newer one arriving during the read does
    // not change which party is joined.
    GetPartyMemberCount(request->_leaderUserKey, [=, this](int members) {
        // The player may have joined or made another during the read.
        const bool joins = members < Define::maxPartyMember && !IsInParty();
        if (joins) Join(request->_leaderUserKey);
        isComplete(joins);
    });
}

// Members.

void RealtimeManager::ReadMembers(const std::string& partyKey,
                                  std::function<void(const std::vector<std::string>&)> callback) {
    // An empty key is answered at once with no members, even before the online layer is ready; the
    // path would otherwise name no party.
    if (partyKey.empty()) return callback({});
    if (!isReady) return;
    // No starting stamp is given, so members count however long ago they last wrote.
    _fbDb->Read({partyDataRefKey + "/" + partyKey},
                WhileAlive([callback](const std::optional<std::vector<RealtimeRecord>>& records) {
                    if (!records) return;
                    std::vector<std::string> keys;
                    for (const RealtimeRecord& record : *records) {
                        // What does not parse as a membership from its own sender takes up no
                        // place in the party.
                        if (ParseOnlineRecord<PartyData>(record.key, record.json)) keys.push_back(record.key);
                    }
                    callback(keys);
                }));
}

void RealtimeManager::GetPartyMemberCount(const std::string& partyKey, std::function<void(int)> callback) {
    ReadMembers(partyKey,
                [callback](const std::vector<std::string>& keys) { callback(static_cast<int>(keys.size())); });
}

void RealtimeManager::GetPartyListText(const std::string& partyKey,
                                       std::function<void(const std::vector<WorldData>&)> callback) {
    ReadMembers(partyKey, [callback](const std::vector<std::string>& keys) {
        std::vector<WorldData> members;
        for (const std::string& key : keys) {
            // A member whose presence has not been seen is left out, so this list can be shorter
            // than the member count.
            if (const auto presence = GetUserCurrentWorldData(key)) members.push_back(*presence);
        }
        callback(members);
    });
}

// Shares.

void RealtimeManager::PartyObtainEXP(float exp) {
    // Capped before the multiplication, to keep the result within an int. Gaining 1000 sends a
    // share of 200.
    if (exp > 0 && isReady && IsInParty())
        PartyData::Mine(ToInt(std::min(exp, kMostSharedExp) * kSharedPart)).Send(partyDataRefKey);
}

void RealtimeManager::PartyObtainItem(const std::string& dropList) {
    // Experience is 0 here, so a drop does not pay out an earlier gain again. Either kind of share
    // replaces the last record at the member's path.
    if (!dropList.empty() && isReady && IsInParty()) PartyData::Mine(0, dropList).Send(partyDataRefKey);
}

void RealtimeManager::HandlPartyDataValueChanged(const RealtimeRecord& record) {
    const auto share = ParseOnlineRecord<PartyData>(record.key, record.json);
    // The player's own share is skipped, since the gain it was taken from has already been theirs.
    if (!share || !IsInParty() || share->_userKey == TUserData::UserKey()) return;
    // Comes before the share is looked at, so a bare membership, such as Join sends, is noted too.
    if (const auto hud = SubMenuManager::Instance()) hud->NotePartyMember(share->_userKey);
    if (share->_partyExpGain > 0) PlayingData::AddEXP(static_cast<float>(share->_partyExpGain), true);
    if (!share->_partyItemGain.empty()) LayShareOf(*share);
}

}  // namespace gf
