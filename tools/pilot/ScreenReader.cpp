/*
 * Answers what is on the screen and where a press would land, by taking a fresh snapshot of the
 * shown canvas boxes for each question. A name is first resolved to candidate objects, then points
 * on each candidate are tried against the engine's own hit tests until one reaches it. Objects
 * outside any canvas are found by name as well, but are reached through the camera. Points stay in
 * the engine's coordinates; only the rects of a screen description are flipped for scripts.
 */
#include "pilot/ScreenReader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "ui/button/CommonButton.h"

namespace gf::pilot {
namespace {

// Boxes and label colours with an alpha below this count as not shown.
constexpr float kFaintest = 0.05f;
constexpr std::string_view kTextPrefix = "text=";
/// The tutorial's highlight, which stands for whatever lies under it.
constexpr std::string_view kFocusGap = "focus_box";

std::string PlainName(const Object& object) { return ReplaceAll(object.name(), "(Clone)", ""); }

/// The screen at one moment.
class Look {
public:
    // Keeps the boxes in the order the canvas gives them and stores for each only the part inside
    // its clip, so that points chosen later fall on what can be seen.
    Look() {
        for (const ShownBox& shown : Canvas::Shown()) {
            const Rect whole = shown.ScreenRect(), part = whole.Intersection(shown.clip);
            // A group without width or height has an empty visible part by nature. It is kept all
            // the same, or a name that means such a group would never count as visible.
            const bool isBareGroup = shown.box->lastRect().width == 0 || shown.box->lastRect().height == 0;
            if (shown.alpha < kFaintest || (!isBareGroup && (part.width <= 0 || part.height <= 0))) continue;
            boxes_.push_back(shown.box->object());
            rects_[&shown.box->object()] = part;
        }
    }

    const std::vector<Ref<Object>>& boxes() const { return boxes_; }
    /// Null for what is not shown on a screen canvas.
    const Rect* RectOf(const Object& object) const {
        // The pointer leads into this snapshot's map, so it must not outlive the Look.
        const auto found = rects_.find(&object);
        return found != rects_.end() ? &found->second : nullptr;
    }

    // Follows the order of the boxes. Disabled, faint and empty labels are left out.
    std::vector<Ref<Label>> Labels() const {
        std::vector<Ref<Label>> labels;
        for (const Ref<Object>& object : boxes_) {
            const Ref<Label> label = object->Get<Label>();
            if (label && label->enabled() && label->color.a >= kFaintest && !label->text().empty())
                labels.push_back(label);
        }
        return labels;
    }

    // Resolves a path step by step. For "menu/cell[2]" it takes all active objects named "menu",
    // then their active descendants named "cell", and of these the third visible one. Gives an
    // empty list when any step matches nothing.
    std::vector<Ref<Object>> Named(const std::string& name) const {
        std::vector<Ref<Object>> found;
        if (name.starts_with(kTextPrefix)) {
            for (const Ref<Label>& label : Labels()) {
                // The whole text must match here, while IsTextShown is content with a part of it.
                if (label->PlainText() == name.substr(kTextPrefix.size())) found.push_back(label->object());
            }
            return found;
        }
        bool isFirst = true;
        // Only the first step searches every active object; each later one searches below what the
        // step before it found.
        for (const std::string& step : Split(ReplaceAll(name, "(Clone)", ""), '/')) {
            found = Narrow(std::exchange(isFirst, false) ? Object::AllActive() : ChildrenOf(found), step);
        }
        // Visibility is judged at the end, so a path may lead through objects that are not
        // themselves shown. Only a step with an index checks it earlier.
        std::erase_if(found, [this](Ref<Object> object) { return !IsShown(*object); });
        return found;
    }

private:
    // An object on a canvas needs a box in this snapshot. One outside any canvas only has to be
    // active, even if the camera does not see it.
    bool IsShown(const Object& object) const {
        return RectOf(object) || (object.IsActive() && !object.GetInParents<Canvas>());
    }

    /// The nearest first, so that a path may leave out the objects that only group or lay out.
    static std::vector<Ref<Object>> ChildrenOf(const std::vector<Ref<Object>>& parents) {
        // Gathers descendants of every depth, not just direct children, and leaves out the
        // inactive ones.
        std::vector<Ref<Object>> below;
        for (const Ref<Object>& parent : parents) {
            for (const Ref<Object>& object : parent->Descendants()) {
                if (object->IsActive()) below.push_back(object);
            }
        }
        return below;
    }

    /// `step` is "name" or "name[index]".
    std::vector<Ref<Object>> Narrow(std::vector<Ref<Object>> objects, const std::string& step) const {
        // For "cell[2]" the bracket is at 4, which gives the name "cell" and the index text "2".
        // Without a closing bracket the whole step is the name.
        const size_t bracket = step.ends_with(']') ? step.find('[') : step.npos;
        const std::string name = step.substr(0, bracket);
        // The prefix test is a cheap first sieve that spares most objects the string copy made by
        // PlainName.
        std::erase_if(objects, [&](Ref<Object> o) { return !o->name().starts_with(name) || PlainName(*o) != name; });
        if (bracket == step.npos) return objects;
        // Hidden objects must go before counting, because the index counts visible ones only.
        std::erase_if(objects, [this](Ref<Object> object) { return !IsShown(*object); });
        // An index that is no number becomes -1 and so, like one past the end, finds nothing.
        const int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
        if (index < 0 || index >= std::ssize(objects)) return {};
        return {objects[index]};
    }

    std::vector<Ref<Object>> boxes_;
    std::unordered_map<const Object*, Rect> rects_;
};

/// The middle first.
std::vector<Vec2> PointsIn(const Rect& rect) {
    // Gives 25 points, row by row. In a rect of 100 by 40 at the origin the first is (50, 20), the
    // next (25, 20) and the last (97, 38.8). The points near the edges find a target whose middle
    // is covered.
    std::vector<Vec2> points;
    for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f})
            points.push_back(rect.Min() + rect.Size() * Vec2(x, y));
    }
    return points;
}

// Gives the first point of the rect at which a press would go to the target, or none when all of
// them are covered. The focus gap is judged by its centre alone, and whatever takes the press
// there will do.
std::optional<Vec2> ReachOnCanvas(const Object& target, const Rect& rect) {
    if (PlainName(target) == kFocusGap) {
        return Pointer::PressTargetAt(rect.Center()) ? std::optional(rect.Center()) : std::nullopt;
    }
    // A press belongs to the target's own handler, or to the one that it is part of.
    const Ref<PressHandler> handler = target.GetInParents<PressHandler>();
    // A target with its own handler counts as reached only if that handler gets the press. One
    // without may also be reached by being the topmost thing hit, or by containing it or lying
    // within it.
    const bool handlesItself = target.Get<PressHandler>() != nullptr;
    for (const Vec2& point : PointsIn(rect)) {
        const Ref<Object> hit = Canvas::ObjectAt(point), taker = Pointer::PressTargetAt(point);
        if (!hit) continue;
        if (taker && handler && taker->Get<PressHandler>() == handler) return point;
        if (!handlesItself && (hit->IsWithin(target) || target.IsWithin(*hit))) return point;
    }
    return std::nullopt;
}

// Tries a single point, the centre of the collider or else the object's position. Any canvas
// object over that point blocks it.
std::optional<Vec2> ReachInWorld(const Object& target) {
    if (!Camera::Main()) return std::nullopt;
    const Ref<Collider> collider = target.GetInChildren<Collider>();
    const Vec2 point = Camera::Main()->ToScreen(collider ? collider->WorldBounds().Center() : Vec2(target.position()));
    return Screen::kBounds.Contains(point) && !Canvas::ObjectAt(point) ? std::optional(point) : std::nullopt;
}

// The first candidate that can be reached wins. Those without a rect are world objects.
std::optional<Vec2> Reach(const Look& look, const std::vector<Ref<Object>>& candidates) {
    for (const Ref<Object>& target : candidates) {
        const Rect* rect = look.RectOf(*target);
        if (const auto point = rect ? ReachOnCanvas(*target, *rect) : ReachInWorld(*target)) return point;
    }
    return std::nullopt;
}

// Tells whether a press at the point would do nothing because of its button: disabled, not taking
// presses, or without any action. The target's own or enclosing button decides, and only without
// one the button that would take the press. With no button at all it is not deaf.
bool IsDeaf(const Object& target, Vec2 point) {
    Ref<CommonButton> button = target.GetInParents<CommonButton>();
    if (const Ref<Object> taker = Pointer::PressTargetAt(point); taker && !button) button = taker->Get<CommonButton>();
    if (!button) return false;
    return !button->enabled() || !button->TakesPresses() || !(button->pointerUpAction || button->pointerDownAction);
}

Value Describe(const Object& object, const std::string& text, const Rect& rect) {
    Value entry;
    entry.Set("path", ReplaceAll(object.FullPath(), "(Clone)", ""));
    entry.Set("text", text);
    // The engine's y grows upwards, so the top edge is the rect's maximum. On a screen 1000 high,
    // a rect at y 100 with height 50 has its top at 150, which becomes 850.
    const Vec2 topLeft = FlipY({rect.x, rect.Max().y});
    Value& numbers = entry.Set("rect", {});
    for (const float number : {topLeft.x, topLeft.y, rect.width, rect.height}) numbers.Append(RoundToInt(number));
    return entry;
}

}  // namespace

// Applying it twice gives the point back, so it converts in both directions.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::kHeight - point.y}; }

bool IsVisible(const std::string& name) { return !Look().Named(name).empty(); }

// Throws one of three messages: nothing visible has that name, something covers it, or it cannot
// be pressed.
Vec2 PointOn(const std::string& name) {
    const Look look;
    const std::vector<Ref<Object>> candidates = look.Named(name);
    if (candidates.empty()) throw std::runtime_error(name + " is not visible");
    if (const auto point = Reach(look, candidates)) return *point;
    // Only the first candidate is explained, by what lies over its middle. A world object has no
    // rect, so no cover is named.
    const Rect* rect = look.RectOf(*candidates.front());
    const Ref<Object> cover = rect ? Canvas::ObjectAt(rect->Center()) : nullptr;
    throw std::runtime_error(name + (cover ? " is covered by " + cover->FullPath() : " cannot be pressed"));
}

std::optional<Vec2> PointOnIfAny(const std::string& name) {
    const Look look;
    return Reach(look, look.Named(name));
}

// Tests the candidates one at a time, so a deaf button does not hide a ready one of the same name
// further on.
std::optional<Vec2> ReadyPointOn(const std::string& name) {
    const Look look;
    for (const Ref<Object>& target : look.Named(name)) {
        if (const auto point = Reach(look, {target}); point && !IsDeaf(*target, *point)) return point;
    }
    return std::nullopt;
}

bool IsTextShown(const std::string& text) {
    return std::ranges::any_of(Look().Labels(), [&](Ref<Label> label) { return Contains(label->PlainText(), text); });
}

// Lists buttons and labels in canvas order. A button takes the text of the first label within it,
// or an empty text, and a label inside it still gets an entry of its own.
Value DescribeScreen() {
    const Look look;
    const std::vector<Ref<Label>> labels = look.Labels();
    Value entries = Value::List();
    for (const Ref<Object>& object : look.boxes()) {
        const bool isButton = object->Get<PressHandler>() != nullptr;
        const auto label = std::ranges::find_if(labels, [&](Ref<Label> one) {
            return isButton ? one->object().IsWithin(*object) : object == one->object();
        });
        if (!isButton && label == labels.end()) continue;
        // The rect is there for certain, since each box was recorded together with one.
        entries.Append(Describe(*object, label != labels.end() ? (*label)->PlainText() : "", *look.RectOf(*object)));
    }
    return entries;
}

std::vector<std::string> OverflowingLabels() {
    std::vector<std::string> paths;
    for (const Ref<Label>& label : Look().Labels()) {
        if (label->Overflows()) paths.push_back(label->object().FullPath());
    }
    return paths;
}

}  // namespace gf::pilot
