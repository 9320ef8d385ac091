#include "server/store/RemakingStore.h"

namespace gf {

RemakingStore::RemakingStore(std::unique_ptr<Store> store, std::function<void(const DamagedFile&)> setAside,
                             std::function<std::unique_ptr<Store>()> open)
    : setAside_(std::move(setAside)), open_(std::move(open)), store_(std::move(store)) {}

std::vector<Value> RemakingStore::Run(const Statement& statement, const std::string& now) {
    for (bool remade = false;; remade = true) {
        uint64_t opened = 0;
        try {
            const std::shared_lock inUse = InUse();
            opened = opened_;
            if (store_) return store_->Run(statement, now);
            if (remade) throw std::runtime_error("The server's store could not be made anew");
        } catch (const DamagedFile& damaged) {
            if (remade) throw;
            Remake(opened, &damaged);
            continue;
        }
        // A remaking that failed, as on a full disk, left none: this request tries again.
        Remake(opened, nullptr);
    }
}

std::shared_lock<std::shared_mutex> RemakingStore::InUse() {
    const std::lock_guard passing(gate_);
    return std::shared_lock(inUse_);
}

void RemakingStore::Remake(uint64_t opened, const DamagedFile* damaged) {
    const std::lock_guard passing(gate_);
    const std::unique_lock alone(inUse_);
    if (opened != opened_) return;  // Another request has made it anew meanwhile.
    ++opened_;
    // Closed before its file goes: the last connection to close deletes the log beside it by name, and that would
    // then be the new store's.
    store_.reset();
    if (damaged) setAside_(*damaged);
    store_ = open_();
}

}  // namespace gf
