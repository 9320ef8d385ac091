#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/window/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace gf {

/// The one window: it shows the canvas letterboxed, and its mouse and keyboard become input events.
class Window {
public:
    enum class Display { Desktop, None };

    /// Throws std::runtime_error, with a message for the player, when there is no display to open it on.
    Window(const std::string& title, Display display);
    ~Window();

    /// What the game shows at this moment. Works without a window too.
    static Bitmap Capture();
    /// A message box that waits for the player, with or without a window open. Does nothing without a display.
    static void ShowFailure(const std::string& title, const std::string& message);

    /// Posts what the player has done to Input. False once they have closed the window.
    bool PumpEvents();
    /// Draws the present picture.
    void Show();
    int drawCalls() const { return renderer_->drawCalls(); }
    int triangles() const { return renderer_->triangles(); }
    size_t textureBytes() const { return renderer_->textureBytes(); }
    /// Of each pixel of the window's frame buffer.
    int depthAndStencilBits() const;

private:
    Rect Viewport() const;
    Vec2 ToCanvas(int windowX, int windowY) const;
    void Translate(const SDL_Event& event) const;

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> target_;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_;
    int newestSceneId_ = 0, framesShown_ = 0;
    /// The heap being folded into large pages, away from the frame.
    std::future<size_t> folding_;
};

}  // namespace gf
