/*
 * Turns a YAML document into a tree of Value, depth first, and stamps each one with its file and
 * line. Parser errors are rethrown as ValueError with the same kind of prefix, so callers handle a
 * single type.
 */
#include "engine/base/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace gf {
namespace {

// A node that is no scalar, sequence or map stays null but still gets its origin. Marks count
// lines from 0, hence the + 1 at the callers.
Value Convert(const YAML::Node& node, std::string_view fileName, int line) {
    Value value;
    if (node.IsScalar()) {
        value = node.Scalar();
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.Append(Convert(item, fileName, item.Mark().line + 1));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            // The line is that of the key, as a nested block starts further down. The item has its
            // origin before the test below, so the error names the second of the two keys.
            Value item = Convert(entry.second, fileName, entry.first.Mark().line + 1);
            if (value.Find(entry.first.Scalar())) item.Fail(fmt::format("'{}' is given twice", entry.first.Scalar()));
            value.Set(entry.first.Scalar(), std::move(item));
        }
    }
    value.SetOrigin(fileName, line);
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, std::string_view fileName) {
    try {
        const YAML::Node root = YAML::Load(text);
        return Convert(root, fileName, root.Mark().line + 1);
    } catch (const YAML::Exception& error) {
        throw ValueError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

}  // namespace gf
