#pragma once

#include <memory>
#include <string>

#include "engine/object/Object.h"
#include "engine/realtime/RealtimeDatabase.h"

namespace gf {

struct User {
    std::string username, email;

    FIELDS(username, email)
};

/// A probe for developers, which writes and watches "users", a path that the game has no other use for.
class testt : public Component {
public:
    void SendPositionData();

protected:
    void OnStart() override;

private:
    std::shared_ptr<RealtimeDatabase> reference;
    RealtimeListener listener_;
    int count = 0;
};

}  // namespace gf
