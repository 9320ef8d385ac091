#pragma once

#include <string>

#include "engine/object/Object.h"

namespace gf {

/// The template at that resource path ("RuntimePrefabs/util/emo"): a tree that is never active and serves only to be
/// cloned, what other engines call a prefab. It is read once. A missing or broken one is logged once and gives an
/// empty handle.
Ref<Object> LoadTemplate(const std::string& path);
bool TemplateExists(const std::string& path);
/// Has the next load read that template again, as its file now stands: for tests that replace one.
void ForgetTemplate(const std::string& path);

/// Gives an object that is not active the placement, components and children of an expanded description.
/// Throws ValueError.
void FillObject(Object& object, const Value& description);

}  // namespace gf
