/*
 * Stamps records with the internet time as they are written below a root, removes them from the
 * same path, and judges their age by the same clock.
 */
#include "online/realtime/OnlineDataBase.h"

#include "online/InternetStatus.h"
#include "online/realtime/RealtimeManager.h"

namespace gf {

void OnlineDataBase::Send(const std::string& rootRef, RealtimeDatabase* through) {
    const Ref<RealtimeManager> online = RealtimeManager::Ready();
    if (!online) return;
    // The stamp has to come before Json(), since it is one of the fields that go into the text.
    _createdDate = StampBefore(0);
    (through ? through : online->fbDb().get())->Set(rootRef + subRef(), Json(), lifetimeSeconds());
}

void OnlineDataBase::Remove(const std::string& rootRef) const {
    if (const Ref<RealtimeManager> online = RealtimeManager::Ready()) online->fbDb()->Remove(rootRef + subRef());
}

// The comparison is strict: with sec at 30, a record stamped exactly 30 seconds ago is no longer
// alive.
bool OnlineDataBase::isAlive(int sec) const { return _createdDate > StampBefore(sec); }

int64_t OnlineDataBase::StampBefore(int seconds) {
    return InternetStatus::Instance()->internetTime().Ticks() - seconds * kTicksPerSecond;
}

}  // namespace gf
