#include "soak/RandomPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/Frame.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "field/actor/Player.h"
#include "pilot/ScreenReader.h"
#include "rules/CharacterParameter.h"
#include "soak/Round.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr size_t kCommandsKept = 40;
constexpr int kTriesToLeave = 400;
/// The cost of a button that must not be chosen.
constexpr float kNever = std::numeric_limits<float>::infinity();

/// Most are short, since faults hide in the moments while a menu opens or closes.
constexpr float kPauses[] = {0, 0, 0, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 1.2f};
constexpr const char* kTexts[] = {
    "Pip",
    "ぷりん★",
    "<color=red><size=900>x",
    "'; drop table x; --",
    "{0}{9}%s\\",
    "a,b;c|d:e",
    "😀é",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};
constexpr const char* kKeys[] = {"backspace", "delete", "enter", "escape", "left", "home"};
constexpr const char* kWaysOut[] = {"close", "skip", "cancel", "back", "ok", "start"};

std::string Spelled(Vec2 screenPoint) {
    const Vec2 point = pilot::FlipY(screenPoint);
    return fmt::format("{:.1f} {:.1f}", point.x, point.y);
}

std::string FirstLabelOf(const Object& object) {
    const Ref<Label> label = object.GetInChildren<Label>();
    std::string text = label ? label->text() : "";
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    return text;
}

int TutorialStep() {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    return saves ? saves->pData.trainingStep : 0;
}

}  // namespace

bool RandomPlayer::IsFieldFree() {
    const Ref<Player> hero = GameMainController::ReadyPlayer();
    return hero && !hero->charparam()->IsDead() && !UIManager::Instance()->CheckIsOnGui() &&
           !Canvas::ObjectAt(Screen::kBounds.Center());
}

std::optional<RandomPlayer::Button> RandomPlayer::ChooseButton(const std::function<float(const Button&)>& cost) {
    std::multimap<float, std::pair<Ref<Object>, Button>> byCost;
    for (const ShownBox& shown : Canvas::Shown()) {
        Object& object = shown.box->object();
        const Rect rect = shown.ScreenRect().Intersection(shown.clip);
        if (!object.Get<PressHandler>() || rect.width <= 0 || rect.height <= 0) continue;
        const Vec2 share{dice_.Range(0.05f, 0.95f), dice_.Range(0.05f, 0.95f)};
        const Button button{ReplaceAll(object.FullPath(), "(Clone)", ""), FirstLabelOf(object),
                            rect.Min() + rect.Size() * share};
        if (const float price = cost(button); price < kNever)
            byCost.emplace(price, std::pair{Ref<Object>(object), button});
    }
    for (const auto& [object, button] : byCost | std::views::values) {
        if (Pointer::PressTargetAt(button.point) != object) continue;
        ++pressed_[button.path];
        ++familiarity_[button.path + button.label];
        lastCommands_.push_back("# " + button.path);
        return button;
    }
    return std::nullopt;
}

std::string RandomPlayer::AnyButton() {
    const auto button = ChooseButton(
        [this](const Button& b) { return (1 + familiarity_[b.path + b.label]) * dice_.Range(0.0f, 1.0f); });
    return button ? Spelled(button->point) : AnyPoint();
}

std::string RandomPlayer::AnyWayOut(bool only) {
    const auto button = ChooseButton([this, only](const Button& b) {
        const std::string name = ToLower(b.path.substr(b.path.rfind('/') + 1));
        const bool leadsOut = std::ranges::any_of(kWaysOut, [&](const char* word) { return Contains(name, word); });
        if (only && !leadsOut) return kNever;
        return dice_.Range(0.0f, leadsOut ? 0.05f : 1.0f);
    });
    return button ? Spelled(button->point) : AnythingOnTheField();
}

std::string RandomPlayer::AnythingOnTheField() {
    std::vector<Vec2> points;
    if (const Ref<Camera> camera = Camera::Main()) {
        for (const Ref<Collider>& collider : Object::FindComponents<Collider>()) {
            const Vec2 point = camera->ToScreen(collider->WorldBounds().Center());
            if (Screen::kBounds.Contains(point)) points.push_back(point);
        }
    }
    return points.empty() ? AnyPoint() : Spelled(Round::AnyOf(points, dice_));
}

std::string RandomPlayer::AnyPoint() {
    return Spelled({dice_.Range(0.0f, Screen::kWidth), dice_.Range(0.0f, Screen::kHeight)});
}

void RandomPlayer::MakeInput() {
    if (Input::wantsText && dice_.Range(0, 3) != 0) {
        return Do(dice_.Range(0, 3) != 0 ? fmt::format("type {}", Round::AnyOf(kTexts, dice_))
                                         : fmt::format("key {}", Round::AnyOf(kKeys, dice_)));
    }
    if (IsFieldFree() && dice_.Range(0, 2) == 0) {
        const std::string target = dice_.Range(0, 3) != 0 ? AnythingOnTheField() : AnyPoint();
        return Do(fmt::format("hold {} {:.2f}", target, dice_.Range(0.2f, 1.0f)));
    }
    const int percent = dice_.Range(0, 100);
    const std::string target = percent % 10 == 0 ? AnyPoint() : AnyButton();
    if (percent < 72) return Do("tap " + target);
    if (percent < 80) return Do(fmt::format("tap {0}\ntap {0}", target));
    if (percent < 86) return Do(fmt::format("hold {} {:.2f}", target, dice_.Range(0.3f, 1.5f)));
    if (percent < 90) return Do(fmt::format("swipe {} {}", target, AnyPoint()));
    if (percent < 92) return Do(fmt::format("wheel {} {}", target, dice_.Range(-5, 6)));
    // A drop target may appear only once something has been picked up.
    Do(fmt::format("down {}\nwait 0.6", target));
    Do("up " + (percent % 2 == 0 ? AnyPoint() : AnyButton()));
}

void RandomPlayer::Play(int inputs) {
    DrawList drawn;
    for (int input = 0; input < inputs; ++input) {
        MakeInput();
        Do(fmt::format("wait {}", Round::AnyOf(kPauses, dice_)));
        BuildDrawList(drawn);
        if (!PlayingDataSaveManager::Instance()) continue;
        const auto wallet = DbHelperPlayer::Instance()->GetWallet();
        if (wallet && (wallet->coin < 0 || wallet->payGem < 0 || wallet->freeGem < 0)) Fail("The wallet is negative");
    }
}

void RandomPlayer::ReturnToField(bool onlyWaysOut) {
    // The tutorial holds the screen on purpose; it is enough that it moves on.
    const int stepBefore = TutorialStep();
    for (int tries = 0; !IsFieldFree() && TutorialStep() <= stepBefore; ++tries) {
        if (tries == kTriesToLeave) Fail("This screen cannot be left");
        if (Input::wantsText) Do("type Pip");
        const bool holds = !onlyWaysOut && dice_.Range(0, 8) == 0;
        Do(holds ? fmt::format("hold {} 0.3", AnythingOnTheField()) : "tap " + AnyWayOut(onlyWaysOut));
        Do("wait 0.6");
    }
}

void RandomPlayer::Do(const std::string& command) {
    lastCommands_.push_back(command);
    while (lastCommands_.size() > kCommandsKept) lastCommands_.pop_front();
    try {
        run_(command);
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

void RandomPlayer::Fail(const std::string& problem) {
    const std::string shot = fmt::format("failure_{}.png", Round::Seed());
    RunLogged([&] { run_("allow \"\"\nshot " + shot); });
    throw std::runtime_error(fmt::format("{}\nSOAK_SEED={} repeats it, and {} shows it. It came after:\n{}", problem,
                                         Round::Seed(), std::filesystem::absolute(shot).string(),
                                         Join({lastCommands_.begin(), lastCommands_.end()}, "\n")));
}

}  // namespace gf
