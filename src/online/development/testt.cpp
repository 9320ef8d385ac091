/*
 * Logs each record under "users" that parses as a User, and writes numbered test users there on
 * request. OnStart must have run before SendPositionData, which uses the connection it fetches.
 */
#include "online/development/testt.h"

#include "core/ExClass.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "online/realtime/RealtimeManager.h"

namespace gf {

void testt::OnStart() {
    reference = RealtimeManager::Instance()->fbDb();
    listener_ = reference->Listen({"users"}, [](const RealtimeRecord& record) {
        if (const auto user = FromJson<User>(record.json)) LogInfo(Format("{0} is {1}", record.key, user->username));
    });
}

void testt::SendPositionData() {
    const User user{Format("name{0}", count++), "maillll"};
    reference->Set(Format("users/userKey{0}", ExClass::RandomMeFrom0(2, 1)), ToJson(user));
}

}  // namespace gf
