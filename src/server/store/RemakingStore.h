#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "server/store/Store.h"

namespace gf {

/// A store whose file, once a request finds it damaged past mending, is set aside and made anew while the server runs.
/// Any thread may call it.
class RemakingStore final : public Store {
public:
    /// `setAside` moves a damaged file out of the way; `open` opens a store anew, setting aside what it finds damaged.
    RemakingStore(std::unique_ptr<Store> store, std::function<void(const DamagedFile&)> setAside,
                  std::function<std::unique_ptr<Store>()> open);

    /// The request that meets the damage is answered by the new store, so that what it writes is kept.
    std::vector<Value> Run(const Statement& statement, const std::string& now) override;

private:
    std::shared_lock<std::shared_mutex> InUse();
    void Remake(uint64_t opened, const DamagedFile* damaged);

    std::function<void(const DamagedFile&)> setAside_;
    std::function<std::unique_ptr<Store>()> open_;
    /// Taken by a remaking, so that the requests that arrive meanwhile wait rather than keep it waiting.
    std::mutex gate_;
    /// Shared by the requests under way, which the remaking waits for.
    std::shared_mutex inUse_;
    std::unique_ptr<Store> store_;
    /// How many times it was made anew: the requests that met the damage of one store remake it once.
    uint64_t opened_ = 0;
};

}  // namespace gf
