#include "engine/window/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Frame.h"
#include "engine/FreshStart.h"
#include "engine/base/LargePages.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define CHECKING_LEAKS
#endif
#endif

namespace gf {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

Window* gOpen = nullptr;

/// The desktop's drivers keep a little memory for good. While this lives, the leak checker is told not to mind.
#ifdef CHECKING_LEAKS
using DriverMemory = __lsan::ScopedDisabler;
#else
struct DriverMemory {};
#endif

/// Without a graphics card, Mesa draws with a thread for every core, and waking them all for each frame costs the main
/// thread more than the work they share out saves. Set before video starts, and never over the player's own choice.
constexpr unsigned kMostRasterThreads = 4;

/// Textures, and the pictures decoded to be packed onto them, come and go in blocks of megabytes. Once a block of
/// its own had been freed, the allocator would take every block up to that size from the heap, where what is freed
/// stays resident; from this size up, each block is given back when it is freed.
constexpr int kLargeBlock = 256 << 10;

/// Mesa takes and frees blocks just under that size in every frame. Were the free room at the top of the heap handed
/// back as soon as it passed the allocator's default, each frame would grow the heap again and fault its pages in.
constexpr int kKeptAtTheTop = 4 * kLargeBlock;

/// How often the heap is folded into large pages: what a scene brings is in place a few seconds after it comes up.
constexpr int kFramesBetweenFolds = 600;

void StartVideo(Window::Display display) {
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
#endif
    if (!isSet("LP_NUM_THREADS")) {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostRasterThreads);
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    }
    if (display == Window::Display::None) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        // Left to itself, SDL falls back to a driver that shows nothing.
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
            throw std::runtime_error("There is no display to open a window on.");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
}

/// The first size, or less on a desktop too low for it.
glm::ivec2 FirstSize(Window::Display display) {
    constexpr int kTitleBar = 40;
    int height = Screen::kFirstWindowHeight;
    if (SDL_Rect usable; display == Window::Display::Desktop && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        if (usable.h < height) height = usable.h - kTitleBar;
    }
    return {height * Screen::kFirstWindowWidth / Screen::kFirstWindowHeight, height};
}

void PostKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        Input::Post({.kind = Kind::Text, .text = pasted.get()});
    }
    for (const auto& [code, key] : kKeys) {
        if (pressed.sym == code) Input::Post({.kind = Kind::KeyPress, .key = key});
    }
}

}  // namespace

void Window::ShowFailure(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                             gOpen ? gOpen->window_.get() : nullptr);
}

Window::Window(const std::string& title, Display display) {
    [[maybe_unused]] const DriverMemory unchecked;
    StartVideo(display);
    const glm::ivec2 size = FirstSize(display);
    // Nothing is drawn by depth. Given a depth buffer all the same, llvmpipe spends more in every frame, on the main
    // thread and on its own: a tenth of all threads in a fight.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               SDL_DestroyWindow};
    if (window_) target_ = {SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer};
    if (!target_) throw std::runtime_error(std::string("Could not open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), Screen::kFirstWindowWidth / 3, Screen::kFirstWindowHeight / 3);
    renderer_ = std::make_unique<Renderer>(*target_);
    gOpen = this;
}

Window::~Window() {
    if (gOpen == this) gOpen = nullptr;  // Another may have opened since.
    renderer_.reset();
    target_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::depthAndStencilBits() const {
    // The graphics library will not tell the size of a buffer that is not there: that counts as none.
    int depth = 0, stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    return depth + stencil;
}

Rect Window::Viewport() const {
    glm::ivec2 pixels;
    SDL_GetRendererOutputSize(target_.get(), &pixels.x, &pixels.y);
    const Vec2 fit = Vec2(pixels) / Screen::kBounds.Size();
    const Vec2 size = glm::max(glm::round(Screen::kBounds.Size() * std::min(fit.x, fit.y)), 1.f);
    const Vec2 corner = glm::floor((Vec2(pixels) - size) / 2.f);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 Window::ToCanvas(int windowX, int windowY) const {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(target_.get(), &pixels.x, &pixels.y);
    const Rect viewport = Viewport();
    const Vec2 share = (Vec2(windowX, windowY) * Vec2(pixels) / Vec2(points) - viewport.Min()) / viewport.Size();
    return Vec2(share.x, 1 - share.y) * Screen::kBounds.Size();
}

bool Window::PumpEvents() {
    if (Input::wantsText != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    // One pump a frame: each poll pumps again, and a pump asks the display server what it has queued.
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        if (event.type == SDL_QUIT) return false;
        Translate(event);
    }
    Screen::pixelsPerUnit = Viewport().width / Screen::kWidth;
    return true;
}

void Window::Translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::Post({Kind::PointerMove, ToCanvas(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Post({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                                ToCanvas(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            return Input::Post({Kind::Wheel, ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_TEXTINPUT: return Input::Post({.kind = Kind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::Post({.kind = Kind::Composition, .text = event.edit.text});
        case SDL_KEYDOWN: return PostKey(event.key.keysym);
        default: return;
    }
}

void Window::Show() {
    BuildDrawList(list_);
    [[maybe_unused]] const DriverMemory unchecked;
    const int sceneId = World::Get().Scenes().back()->instanceId();
    if (std::exchange(newestSceneId_, sceneId) != sceneId) renderer_->NoteNewScene();
    renderer_->Draw(list_, Viewport());
    SDL_RenderPresent(target_.get());
    // A frame walks objects all over the heap, and with small pages the processor's cache of addresses misses for
    // most of them: large pages took some 4% off a fight's main thread. Folding copies each stretch, so not here.
    if (++framesShown_ % kFramesBetweenFolds == kFramesBetweenFolds / 2 &&
        (!folding_.valid() || folding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        folding_ = std::async(std::launch::async, FoldHeapIntoLargePages);
    }
}

namespace {

/// Where pictures are taken while no window is open. Kept to the end of the process, unless it starts afresh: a child
/// forked from a process with a window would wait for ever for the driver's threads, which it lacks.
std::unique_ptr<Window>& Unseen() {
    static std::unique_ptr<Window>& unseen = *std::make_unique<std::unique_ptr<Window>>().release();
    return unseen;
}

const KeptForGood kept([] {
    Unseen().reset();
    SDL_ResetHints();  // Such as the driver that a window with nothing to show chose for all.
});

}  // namespace

Bitmap Window::Capture() {
    if (!gOpen) {
        Unseen().reset();  // Left from before another window opened and closed.
        Unseen() = std::make_unique<Window>("", Display::None);
    }
    const Rect viewport = gOpen->Viewport();
    BuildDrawList(gOpen->list_);
    [[maybe_unused]] const DriverMemory unchecked;
    gOpen->renderer_->Draw(gOpen->list_, viewport, true);
    Bitmap picture(ToInt(viewport.width), ToInt(viewport.height));
    const SDL_Rect area{ToInt(viewport.x), ToInt(viewport.y), picture.width, picture.height};
    SDL_RenderReadPixels(gOpen->target_.get(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         picture.width * sizeof(Pixel));
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace gf
