/*
 * Puts a DrawList on screen through an SDL renderer and turns left-button mouse input into design
 * coordinates. Event handling, drawing and read-back each derive the viewport anew from the
 * current output size, so a resize needs no handler of its own. A frame runs from render, which
 * uploads textures on demand and groups quads into geometry calls, through an optional readPixels,
 * to present. The texture cache lives across frames and is keyed by Texture address, with a weak
 * handle and a version number deciding whether an entry still holds.
 */
#include "engine/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// The GPU copy of one Texture. The weak handle lets the Texture die while its copy is cached;
// pruneTextures then drops the entry. The premultiplied flag must match the texture's blend mode,
// because render prepares vertex colours according to it.
struct SdlWindow::Uploaded {
    std::weak_ptr<Texture> source;
    uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    bool premultiplied = false;
    ~Uploaded() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

namespace {

constexpr int kMaxTiles = 64;  // per axis, for repeated textures

Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// A point of the quad at (s, t): s across bottom-left -> bottom-right, t up bottom -> top.
Vec2 at(const Vec2 c[4], double s, double t) { return lerp(lerp(c[0], c[1], s), lerp(c[2], c[3], s), t); }

// Cut points in [0,1] where a coordinate running from a to b crosses a whole number.
std::vector<double> cuts(double a, double b) {
    // The ends 0 and 1 are present whatever the input, so callers get at least one piece. From 0.5
    // to 2.5 the whole numbers 1 and 2 are crossed, giving 0, 0.25, 0.75, 1.
    std::vector<double> out{0};
    if (std::isfinite(a) && std::isfinite(b) && a != b) {
        double lo = std::min(a, b), hi = std::max(a, b);
        // Starting above lo and stopping before hi leaves out whole numbers at the ends
        // themselves, which would only make pieces of zero width.
        double first = std::floor(lo) + 1;
        // A longer span stays in one piece, which bounds the work: 0.5 to 64.5 is the worst case,
        // with 64 cuts and 65 pieces on that axis.
        if (hi - lo <= kMaxTiles) {
            for (double k = first; k < hi; k += 1) out.push_back((k - a) / (b - a));
        }
    }
    out.push_back(1);
    // When b is less than a, the loop yields positions in falling order; the caller pairs
    // neighbours and needs them rising.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string* error) {
    // The SDL error text is copied before the return destroys the half-built window, whose
    // clean-up makes further SDL calls.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video could not start");
    // Set only after a successful start, so the destructor's quit call balances exactly one init.
    w->videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height), flags);
    if (!w->window_) return fail("window could not be created");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return fail("no renderer");
    // Applies to the background fill and to geometry without a texture; textured quads follow the
    // blend mode set on their own texture.
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

// Copes with a window that open gave up on halfway, since each step checks what was really
// created. The cache is emptied by hand because members are destroyed only after this body, when
// the renderer would already be gone.
SdlWindow::~SdlWindow() {
    textures_.clear();  // before the renderer that owns them
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::outputSize(int& width, int& height) const {
    width = height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

const char* SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "none";
}

Viewport SdlWindow::viewport() const {
    int w = 0, h = 0;
    outputSize(w, h);
    return Viewport::fit(design_, w, h);
}

// Drains the whole queue even after a close request. A press is tracked in pointerDown_ across
// calls, so callers see Down, then any Moves, then Up; motion without a held left button is not
// reported.
bool SdlWindow::pumpEvents(const std::function<void(PointerPhase, Vec2)>& onPointer) {
    bool open = true;
    // Mouse positions are in window units; the viewport is in output pixels.
    auto toDesign = [&](int x, int y) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        outputSize(ow, oh);
        double sx = ww > 0 ? double(ow) / ww : 1, sy = wh > 0 ? double(oh) / wh : 1;
        // The half aims at the centre of the window unit. With a 960-wide window and 1920 output
        // pixels, x = 10 becomes 10.5 * 2 = 21.
        return viewport().toDesign({(x + 0.5) * sx, (y + 0.5) * sy});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE) open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !pointerDown_) {
                    pointerDown_ = true;
                    if (onPointer) onPointer(PointerPhase::Down, toDesign(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (pointerDown_ && onPointer) onPointer(PointerPhase::Move, toDesign(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                    pointerDown_ = false;
                    if (onPointer) onPointer(PointerPhase::Up, toDesign(e.button.x, e.button.y));
                }
                break;
            default: break;
        }
    }
    return open;
}

void SdlWindow::pruneTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->source.expired()) it = textures_.erase(it);
        else ++it;
    }
}

// Returns the cached copy, uploading when there is none or the version has moved on. The result is
// null when the image is empty, its pixel buffer is too short, or SDL could not create the
// texture.
SdlWindow::Uploaded* SdlWindow::textureFor(const TexturePtr& t) {
    const Image& im = t->image();
    if (im.empty() || im.pixels.size() < size_t(im.width) * size_t(im.height) * 4) return nullptr;
    auto& slot = textures_[t.get()];
    // A freed texture's address may come back for a new one: the weak handle tells them apart.
    if (slot && (slot->source.lock() != t || slot->version != t->version())) slot.reset();
    if (!slot) {
        auto up = std::make_unique<Uploaded>();
        up->source = t;
        up->version = t->version();
        up->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, im.width,
                                        im.height);
        if (up->texture) {
            // Premultiplied where the renderer can blend it, so filtering does not pull in the
            // colour of transparent texels; else straight alpha.
            SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
            // Setting the mode fails on renderers that cannot do this blend, and that result picks
            // which form of the pixels is uploaded.
            up->premultiplied = SDL_SetTextureBlendMode(up->texture, premultiplied) == 0;
            if (up->premultiplied) {
                std::vector<uint8_t> px(im.pixels);
                for (size_t i = 0; i + 3 < px.size(); i += 4) {
                    unsigned a = px[i + 3];
                    // Adding 127 before the division rounds to nearest: 200 at alpha 128 gives
                    // 25727 / 255 = 100.
                    for (int k = 0; k < 3; ++k) px[i + k] = uint8_t((px[i + k] * a + 127) / 255);
                }
                SDL_UpdateTexture(up->texture, nullptr, px.data(), im.width * 4);
            } else {
                SDL_SetTextureBlendMode(up->texture, SDL_BLENDMODE_BLEND);
                SDL_UpdateTexture(up->texture, nullptr, im.pixels.data(), im.width * 4);
            }
            SDL_SetTextureScaleMode(up->texture, t->params.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        // A failed creation is stored too, with a null texture, so it is not tried again every
        // frame while the version stays the same.
        slot = std::move(up);
    }
    return slot->texture ? slot.get() : nullptr;
}

// Clears everything to black, which leaves the bars around the design area, then clips to that
// area for the background and the quads.
void SdlWindow::render(const DrawList& list, Color4 background) {
    pruneTextures();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Viewport vp = viewport();
    SDL_Rect clip{int(std::lround(vp.pixels.minX())), int(std::lround(vp.pixels.minY())),
                  int(std::lround(vp.pixels.size.width)), int(std::lround(vp.pixels.size.height))};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(renderer_, &clip);

    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    SDL_Texture* batch = nullptr;
    // Draws what has gathered with the current batch texture, so it has to run before batch
    // changes. Only neighbouring quads are joined, which keeps the list's order and thus what
    // covers what.
    auto flush = [&] {
        if (!indices.empty())
            SDL_RenderGeometry(renderer_, batch, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
        verts.clear();
        indices.clear();
    };
    auto addQuad = [&](const Vec2 pos[4], const Vec2 uv[4], SDL_Color col) {
        int base = int(verts.size());
        for (int i = 0; i < 4; ++i) {
            Vec2 p = vp.toPixel(pos[i]);
            verts.push_back({{float(p.x), float(p.y)}, col, {float(uv[i].x), float(uv[i].y)}});
        }
        // Corners come as bottom-left, bottom-right, top-left, top-right; the two triangles share
        // the diagonal between corners 1 and 2.
        for (int k : {0, 1, 2, 1, 3, 2}) indices.push_back(base + k);
    };
    for (const Quad& q : list.quads()) {
        if (q.color.a == 0) continue;
        Uploaded* up = q.texture ? textureFor(q.texture) : nullptr;
        // A textured quad without a usable upload is left out; going on with a null texture would
        // paint it as a flat colour.
        if (q.texture && !up) continue;
        SDL_Texture* tex = up ? up->texture : nullptr;
        if (tex != batch) {
            flush();
            batch = tex;
        }
        SDL_Color col{q.color.r, q.color.g, q.color.b, q.color.a};
        if (up && up->premultiplied) {
            // The vertex colour multiplies premultiplied texels, so it must carry the quad's alpha
            // as well. Otherwise a half-faded sprite would add its colour at full strength.
            auto pm = [&](uint8_t v) { return uint8_t((v * q.color.a + 127) / 255); };
            col = {pm(q.color.r), pm(q.color.g), pm(q.color.b), q.color.a};
        }
        if (!tex || !q.texture->params.repeat) {
            addQuad(q.corner, q.uv, col);
            continue;
        }
        // SDL clamps texture coordinates: a repeated texture is cut into one piece per repeat.
        // Sprite quads have u running along one side and v along the other.
        bool uAcross = std::abs(q.uv[1].x - q.uv[0].x) >= std::abs(q.uv[2].x - q.uv[0].x);
        double uA = q.uv[0].x, uB = uAcross ? q.uv[1].x : q.uv[2].x;
        double vA = q.uv[0].y, vB = uAcross ? q.uv[2].y : q.uv[1].y;
        std::vector<double> uc = cuts(uA, uB), vc = cuts(vA, vB);
        for (size_t i = 0; i + 1 < uc.size(); ++i) {
            for (size_t j = 0; j + 1 < vc.size(); ++j) {
                double a0 = uc[i], a1 = uc[i + 1], b0 = vc[j], b1 = vc[j + 1];
                // The middle of the piece tells which repeat it lies in; its ends sit on whole
                // numbers, where floor could fall either way. For u from 1 to 2 the middle 1.5
                // gives 1, and the piece samples 0 to 1.
                double um = uA + (uB - uA) * (a0 + a1) / 2, vm = vA + (vB - vA) * (b0 + b1) / 2;
                double fu = std::floor(um), fv = std::floor(vm);
                Vec2 pos[4], uv[4];
                double ss[4] = {a0, a1, a0, a1}, tt[4] = {b0, b0, b1, b1};
                for (int k = 0; k < 4; ++k) {
                    double u = uA + (uB - uA) * ss[k] - fu, v = vA + (vB - vA) * tt[k] - fv;
                    // s runs along u; when u runs up the quad instead, the roles swap.
                    pos[k] = uAcross ? at(q.corner, ss[k], tt[k]) : at(q.corner, tt[k], ss[k]);
                    uv[k] = {u, v};
                }
                if (uAcross) {
                    addQuad(pos, uv, col);
                } else {
                    // With the roles swapped, index 1 is the top-left corner and index 2 the
                    // bottom-right; exchanging them restores the order addQuad expects.
                    Vec2 p2[4] = {pos[0], pos[2], pos[1], pos[3]}, u2[4] = {uv[0], uv[2], uv[1], uv[3]};
                    addQuad(p2, u2, col);
                }
            }
        }
    }
    // The last batch has no later texture change to send it out.
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Uses the same rounding as the clip in render, so the image holds just the design area without
// the bars. Gives nullopt when that area is empty or the read fails.
std::optional<Image> SdlWindow::readPixels() {
    Viewport vp = viewport();
    SDL_Rect r{int(std::lround(vp.pixels.minX())), int(std::lround(vp.pixels.minY())),
               int(std::lround(vp.pixels.size.width)), int(std::lround(vp.pixels.size.height))};
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    Image im(r.w, r.h);
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, im.pixels.data(), r.w * 4) != 0)
        return std::nullopt;
    for (size_t i = 3; i < im.pixels.size(); i += 4) im.pixels[i] = 255;  // the back buffer is opaque
    return im;
}

// The accelerated renderer is created with vsync, so this call can wait for the display and so
// pace the caller's loop.
void SdlWindow::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
