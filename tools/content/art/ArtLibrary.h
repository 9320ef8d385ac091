#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/art/Svg.h"

namespace gf::content {

class Build;

/// One picture to draw.
struct Drawing {
    std::string name;  // the file's name without its extension, or the variant's
    std::string svg;   // stands alone
};

/// The definitions and styles that the files named "_*.svg" share with the pictures in and below their folders.
class ArtLibrary {
public:
    ArtLibrary() = default;
    /// Takes every shared file under content/art.
    explicit ArtLibrary(Build& build);

    static bool IsShared(const std::string& source);
    void Add(const Svg& shared);

    /// One drawing for each variant of `design`, or one when it has none. Each holds only the shared definitions that
    /// it uses, so changing one redraws no other picture. Throws ValueError.
    std::vector<Drawing> Compose(const Svg& design) const;

private:
    struct Shared {
        std::string folder, text;
    };
    const Shared* Find(const std::string& id, const std::string& source) const;
    std::string ComposeVariant(const Svg& design, const SvgElement& variant, const std::string& name) const;

    std::vector<Shared> styles_;
    std::multimap<std::string, Shared> definitions_;
};

}  // namespace gf::content
