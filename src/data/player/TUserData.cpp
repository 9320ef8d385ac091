/*
 * Both functions ask DbHelperPlayer for the current user on every call, keeping no copy, and give
 * an empty string without one.
 */
#include "data/player/TUserData.h"

#include "data/player/DbHelperPlayer.h"

namespace gf {

std::string TUserData::UserKey() {
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    return user ? user->userKey : "";
}

std::string TUserData::UserName() {
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    return user ? user->userName : "";
}

}  // namespace gf
