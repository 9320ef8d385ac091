/*
 * Posts comments and reads them board by board, a board being a type together with an innerId.
 * GetChat keeps each board it reads in chatBuffer for ten minutes, and AddLocalChat puts a new
 * comment into that copy. AddChat sets nextComment, on which IsChatAble and NextChatText rely.
 */
#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserData.h"
#include "engine/base/Format.h"
#include "engine/object/Clock.h"
#include "online/web/WebApiManager.h"
#include "server/Statement.h"

namespace gf {
namespace {

constexpr double kSecondsBetweenComments = 10;
constexpr float kBoardFreshSeconds = 600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

Routine WebApiManager::AddChat(CHAT_TYPE type, int innerId, std::string message, std::function<void(bool)> callback) {
    if (!IsChatAble()) co_return callback(false);
    // Set before the wait, so a second post is refused while the first is under way. A failed post
    // costs the ten seconds too.
    nextComment = Clock::RealTime() + kSecondsBetweenComments;
    const auto user = NamedUser();
    if (!user) co_return callback(false);
    const Statement post{Statement::Kind::AddComment, {static_cast<int>(type), innerId, user->userName, message}};
    callback(co_await Query(post.ToSql()));
}

Routine WebApiManager::GetChat(CHAT_TYPE type, int innerId, std::function<void(std::shared_ptr<TChatsList>)> callback) {
    const Board cached = chatBuffer[{type, innerId}];
    if (cached.comments && cached.freshUntil > Clock::Now()) co_return callback(cached.comments);
    if (!DbHelperPlayer::Instance()->GetCurrentUserData()) co_return callback(nullptr);

    const Statement read{Statement::Kind::Comments, {static_cast<int>(type), innerId}};
    const auto comments = co_await Query<TChatsList>(read.ToSql());
    // Only a successful read replaces the board; after a failure the old one stays, already
    // expired.
    if (comments) chatBuffer[{type, innerId}] = {comments, Clock::Now() + kBoardFreshSeconds};
    callback(comments);
}

void WebApiManager::AddLocalChat(CHAT_TYPE type, int innerId, const std::string& name, const std::string& msg) {
    const auto& comments = chatBuffer[{type, innerId}].comments;
    if (!comments) return;  // The first read will bring it.
    const TChats comment{.type = static_cast<int>(type), .innerType = innerId, .name = name, .message = msg};
    // GetChat hands out this same shared list, so whoever holds it sees the comment as well. The
    // front is the place of the newest.
    comments->arrObject.insert(comments->arrObject.begin(), comment);
}

bool WebApiManager::IsChatAble() const { return Clock::RealTime() > nextComment; }

std::string WebApiManager::NextChatText() const {
    const int seconds = ToInt(nextComment - Clock::RealTime());
    // Exactly 60 is still shown in seconds; above that whole minutes are shown, so 125 gives 2.
    if (seconds > kSecondsPerMinute)
        return Format("<color=red>Avalible in {0} min.</color>", seconds / kSecondsPerMinute);
    return Format("<color=red>Avalible in {0} sec.</color>", seconds);
}

}  // namespace gf
