/*
 * Expands a YAML template into one plain Value with its includes, parameters, repeats and theme
 * values worked in. File binds the parameters of one source, and Apply lays the entries of that
 * source over what its include produced, going down through ApplyChildren into each child. Parsed
 * sources stay in gParsed and are handed out as const, because one source may be expanded many
 * times with different parameters.
 */
#include "engine/object/TemplateSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/FreshStart.h"
#include "engine/assets/Resources.h"
#include "engine/base/Yaml.h"

namespace gf {
namespace {

constexpr int kDeepestInclude = 16;

// File holds a reference to one source while its includes add others; that works because the nodes
// of a std::map do not move.
std::map<std::string, Value> gParsed;

const KeptForGood kept([] { gParsed.clear(); });

/// Null when there is no such file.
const Value& Source(const std::string& path) {
    if (const auto found = gParsed.find(path); found != gParsed.end()) return found->second;
    const std::optional<std::string> text = Resources::ReadBytes(path + ".yaml");
    // A missing file is stored as a null value, so it is not looked for again. The right side is
    // evaluated first, so a text that fails to parse leaves no entry.
    return gParsed[path] = text ? ParseYaml(*text, path + ".yaml") : Value();
}

const Value& Lookup(std::string_view name, const Value& parameters, const Value& where) {
    // Parameters come first, so one hides a theme value of the same name.
    if (const Value* given = parameters.Find(name)) return *given;
    if (const Value* themed = Source("theme").Find(name)) return *themed;
    where.Fail(fmt::format("${} is neither a parameter nor in the theme", name));
}

/// Replaces each "${name}" inside a text.
std::string Interpolate(std::string text, const Value& parameters, const Value& where) {
    for (size_t open = 0; (open = text.find("${", open)) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) where.Fail("${ is not closed");
        const std::string piece = Lookup(text.substr(open + 2, close - open - 2), parameters, where).AsText();
        text.replace(open, close + 1 - open, piece);
        // Goes on behind the inserted piece, so a "${" that came in with a value is not expanded.
        // With x = 7, "lv${x}!" becomes "lv7!" and the search resumes at index 3.
        open += piece.size();
    }
    return text;
}

Value Substitute(Value value, const Value& parameters) {
    if (value.IsList()) {
        for (Value& item : value.items()) item = Substitute(std::move(item), parameters);
    } else if (value.IsMap()) {
        // Keys stay as written here; Apply fills in those of its own level.
        for (Value::Entry& entry : value.entries()) entry.value = Substitute(std::move(entry.value), parameters);
    } else if (const std::string text = value.AsText(); text.find("${") != text.npos) {
        Value filled = Interpolate(text, parameters, value);
        // The new value takes over the place of the old one, so that later errors still point to
        // the right line.
        filled.SetOrigin(value.file(), value.line());
        return filled;
    } else if (text.size() > 1 && text.starts_with('$')) {
        // A text that is nothing but "$name" becomes the value itself, so it can bring in a whole
        // list or map, while "${name}" always gives text. A lone "$" stays as it is.
        return Lookup(text.substr(1), parameters, value);
    }
    return value;
}

/// Maps merge name by name; anything else is replaced.
void MergeValue(Value& base, const Value& changes) {
    if (!base.IsMap() || !changes.IsMap()) {
        // Lists are replaced whole, not joined. For maps, {a: 1, b: 2} changed by {b: 3, c: 4}
        // gives {a: 1, b: 3, c: 4}.
        base = changes;
        return;
    }
    for (const auto& [key, change] : changes.entries()) {
        Value* existing = base.Find(key);
        MergeValue(existing ? *existing : base.Set(key, {}), change);
    }
}

bool IsRemoval(const Value& value) { return value.IsText() && value.AsText() == "remove"; }

class Expander {
public:
    Value File(const std::string& path, const Value& arguments, const Value& where) {
        const Value& source = Source(path);
        if (source.IsNull()) where.Fail(fmt::format("there is no template '{}'", path));
        // Sixteen files may be open inside one another and the next one fails. Each ExpandTemplate
        // has its own Expander, so a count left high by an error does not carry over.
        if (++depth_ > kDeepestInclude) where.Fail("the includes go round in a circle");
        // Defaults are filled in without parameters, so they can use theme values but not each
        // other.
        Value parameters = Substitute(source["params"], {});
        for (const auto& [name, argument] : arguments.entries()) {
            // Only names listed under "params" are accepted, which catches a misspelt argument.
            if (!parameters.Find(name)) argument.Fail(fmt::format("'{}' has no parameter '{}'", path, name));
            parameters.Set(name, argument);
        }
        Value object = Value::Map();
        Apply(object, source, parameters);
        --depth_;
        return object;
    }

private:
    /// Lays what `source` says over `object`.
    void Apply(Value& object, const Value& source, const Value& parameters) {
        if (const Value* include = source.Find("include")) {
            const std::string path = Substitute(*include, parameters).AsText();
            // The file's result replaces whatever the object held, so an inherited child with an
            // "include" starts over from that file. "with" is filled in from the including side's
            // parameters.
            object = File(path, Substitute(source["with"], parameters), *include);
        } else if (const Value* with = source.Find("with")) {
            with->Fail("'with' needs an 'include'");
        }
        for (const auto& [keyPattern, value] : source.entries()) {
            const std::string key = Interpolate(keyPattern, parameters, value);
            if (key == "include" || key == "with" || key == "params" || key == "each") continue;
            if (key == "children") {
                ApplyChildren(object, value, parameters);
            } else if (IsRemoval(value)) {
                object.Erase(key);
            } else if (Value* existing = object.Find(key); !existing) {
                object.Set(key, Substitute(value, parameters));
            } else if (!value.IsNull()) {
                MergeValue(*existing, Substitute(value, parameters));
            }
        }
    }

    void ApplyChildren(Value& object, const Value& children, const Value& parameters) {
        Value& list = object.Find("children") ? *object.Find("children") : object.Set("children", Value::List());
        // Counted before any child is added, so new children are matched against inherited ones
        // only, and two new ones may share a name.
        const auto inherited = std::ssize(list.items());
        const auto applyChild = [&](const std::string& namePattern, const Value& source) {
            for (const Value& own : Repeats(source, parameters)) {
                const std::string name = Interpolate(namePattern, own, source);
                ApplyChild(list.items(), inherited, name, source, own);
            }
        };
        if (children.IsList()) {
            for (const Value& source : children.items()) applyChild(source["name"].AsText(), source);
        } else {
            for (const auto& [name, source] : children.entries()) applyChild(name, source);
        }
        // ApplyChild only blanks a removed child, because erasing it at once would shift the
        // others and make the inherited count wrong.
        std::erase_if(list.items(), [](const Value& child) { return child.IsNull(); });
    }

    /// Changes the inherited child of that name, or else adds one.
    void ApplyChild(std::vector<Value>& siblings, ptrdiff_t inherited, const std::string& name, const Value& source,
                    const Value& parameters) {
        const auto end = siblings.begin() + inherited;
        const auto same =
            std::find_if(siblings.begin(), end, [&](const Value& v) { return v["name"].AsText() == name; });
        Value& child = same != end ? *same : siblings.emplace_back();
        if (IsRemoval(source)) {
            child = {};
            return;
        }
        Apply(child, source, parameters);
        // The name of the source itself, if it has one, was already laid over the child by Apply.
        if (!source.Find("name")) child.Set("name", name);
    }

    /// The parameters of each copy that "each" asks for.
    static std::vector<Value> Repeats(const Value& source, const Value& parameters) {
        if (!source.Find("each")) return {parameters};
        std::vector<Value> repeats;
        const Value each = Substitute(source["each"], parameters);
        for (const Value& item : each.items()) {
            // Each copy starts from the outer parameters and adds "item"; the entries of a map
            // item become parameters too and win over outer ones. [{x: 1}, {x: 2}] gives two
            // copies, with $x as 1 and 2, and an empty list gives none.
            Value& own = repeats.emplace_back(parameters);
            own.Set("item", item);
            if (!item.IsMap()) continue;
            for (const auto& [name, value] : item.entries()) own.Set(name, value);
        }
        return repeats;
    }

    int depth_ = 0;
};

}  // namespace

void ForgetSource(const std::string& path) { gParsed.erase(path); }

Value ExpandTemplate(const std::string& path) {
    Value object = Expander().File(path, {}, {});
    // Asks the file itself, not the expanded object, so a name that came from an include gives way
    // to the last part of the path: "util/emo" becomes "emo". Without a slash, rfind's npos + 1
    // wraps to 0 and the whole path is used.
    if (!Source(path).Find("name")) object.Set("name", path.substr(path.rfind('/') + 1));
    return object;
}

const Value& ThemeValue(std::string_view name) { return Source("theme")[name]; }

}  // namespace gf
