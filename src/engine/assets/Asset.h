#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gf {

/// Something loaded from the resources or a bundle. It lives for as long as anybody holds it.
class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// What one file holds: for a picture, its texture and then its sprites.
using AssetList = std::vector<std::shared_ptr<Asset>>;

template <class T>
std::vector<std::shared_ptr<T>> AssetsOfType(const AssetList& assets) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& asset : assets) {
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(typed));
    }
    return found;
}

}  // namespace gf
