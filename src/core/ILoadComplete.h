#pragma once

namespace gf {

/// A component of the game scene that the scene change waits for.
class ILoadComplete {
public:
    virtual ~ILoadComplete() = default;
    virtual bool IsLoadComplete() = 0;
};

}  // namespace gf
