#include "server/store/Store.h"

namespace gf::StoreRules {

void CheckLevel(const Statement& statement, const std::vector<Value>& highest) {
    const int64_t top = highest.empty() ? 0 : highest[0]["level"].AsLong();
    if (statement.values.at(1).AsLong() > top + 1) throw std::runtime_error("That level of the boss is not reached");
}

}  // namespace gf::StoreRules
