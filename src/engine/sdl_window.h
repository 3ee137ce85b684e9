// The SDL2 window back end: a resizable window, an SDL renderer (accelerated, else software),
// textures uploaded on first use, and the design screen letterboxed into the window.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/drawlist.h"
#include "engine/screen.h"
#include "engine/texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct WindowOptions {
    std::string title = "tapling";
    int width = 960, height = 540;
    bool fullscreen = false;
};

enum class PointerPhase { Down, Move, Up };

class SdlWindow {
public:
    // Starts SDL video and opens the window; nullptr with the reason in error on failure.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Output size in pixels (may exceed the window size on high-density displays).
    void outputSize(int& width, int& height) const;
    const char* rendererName() const;

    // The design screen the window shows; it is letterboxed into whatever size the window has.
    void setDesign(Size design) { design_ = design; }
    Size design() const { return design_; }
    Viewport viewport() const;

    // Handles pending events. Pointer input comes out in design units (y up). False once the
    // window was closed or Escape pressed.
    bool pumpEvents(const std::function<void(PointerPhase, Vec2)>& onPointer);

    // Draws a frame into the back buffer; present() shows it.
    void render(const DrawList& list, Color4 background = {0, 0, 0, 255});
    // The design-screen part of the back buffer (call between render and present).
    std::optional<Image> readPixels();
    void present();

    size_t cachedTextureCount() const { return textures_.size(); }

private:
    SdlWindow() = default;
    struct Uploaded;
    Uploaded* textureFor(const TexturePtr& t);
    void pruneTextures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    Size design_{960, 540};
    bool pointerDown_ = false;
    std::unordered_map<const Texture*, std::unique_ptr<Uploaded>> textures_;
};

}  // namespace engine
