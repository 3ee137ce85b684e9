/*
 * Turns text into textures through SDL_ttf and draws them as tinted quads. Label setters only mark
 * the label dirty; the next call to texture, draw or, without a full box, contentSize goes through
 * ensureRendered, which asks the context's TextService for an image. TextService::render picks a
 * font from a cache keyed by name and size, splits and wraps the text, and copies glyph coverage
 * into the alpha of a white image. Colour is applied at draw time, so it takes no part in
 * rendering.
 */
#include "engine/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/context.h"
#include "engine/drawlist.h"
#include "engine/files.h"

namespace engine {

struct TextService::Font {
    std::vector<uint8_t> bytes;  // the font data SDL_ttf reads from while the font is open
    TTF_Font* font = nullptr;
    // The body runs before the members are destroyed, so the font closes while the bytes it reads
    // from still exist.
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {

void warn(const std::string& line) {
    if (auto* c = Context::currentOrNull()) c->log.warn(line);
}

std::optional<std::vector<uint8_t>> readFontBytes(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (auto* c = Context::currentOrNull()) {
        // Asking exists first keeps a miss from logging a "file not found" warning, since the
        // plain path below is still to be tried. A file that is found but cannot be read does not
        // fall through to that path.
        if (c->files().exists(name)) return c->files().readBytes(name);
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns at least one line, and keeps blank ones: "a\r\n\nb" gives "a", "" and "b", and a
// trailing newline adds an empty last line. render relies on the list not being empty.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

int textWidth(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy word wrap at spaces; a word wider than the box stays whole on its own line.
std::vector<std::string> wrap(TTF_Font* f, const std::string& line, int width) {
    std::vector<std::string> out;
    std::string current;
    size_t i = 0;
    while (i < line.size()) {
        size_t sp = line.find(' ', i);
        std::string word = line.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        i = sp == std::string::npos ? line.size() : sp + 1;
        std::string candidate = current.empty() ? word : current + " " + word;
        // A line is broken only when it already holds something, which is what lets an overlong
        // word stand alone rather than loop or vanish.
        if (!current.empty() && textWidth(f, candidate) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    out.push_back(current);
    return out;
}

}  // namespace

TextService::TextService() {
    initialised_ = TTF_Init() == 0;
    if (!initialised_) warn(std::string("text unavailable: ") + TTF_GetError());
}

TextService::~TextService() {
    // Fonts must be closed while SDL_ttf is still running, so the cache is emptied before
    // TTF_Quit. Quit is called only to balance a successful init.
    fonts_.clear();
    if (initialised_) TTF_Quit();
}

TextService::Font* TextService::open(const std::string& name, int size) {
    auto bytes = readFontBytes(name);
    if (!bytes || bytes->empty()) return nullptr;
    auto f = std::make_unique<Font>();
    f->bytes = std::move(*bytes);
    // The stream reads the vector's memory without copying it, so the bytes are moved into the
    // Font first and must not change while it is open.
    SDL_RWops* rw = SDL_RWFromConstMem(f->bytes.data(), int(f->bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands the stream to SDL_ttf, which closes it with the font and also when opening
    // fails, so it is not freed here.
    f->font = TTF_OpenFontRW(rw, 1, size);
    if (!f->font) return nullptr;
    Font* raw = f.get();
    fonts_[{name, size}] = std::move(f);
    return raw;
}

TextService::Font* TextService::font(const std::string& requested, int size) {
    if (!initialised_) return nullptr;
    std::string name = requested.empty() ? fontPath_ : requested;
    // Tries the wanted font, then the fallback. If both are the same and it fails, the second pass
    // finds the null entry just stored and ends.
    for (const std::string& candidate : {name, std::string(kFallbackFont)}) {
        if (candidate.empty()) continue;
        auto it = fonts_.find({candidate, size});
        if (it != fonts_.end()) {
            if (it->second) return it->second.get();
            continue;  // known not to open
        }
        if (Font* f = open(candidate, size)) return f;
        // A null entry records the failure, so later calls do not read the file again for this
        // name and size. The warning is keyed by name alone and so appears once, whatever sizes
        // are asked for.
        fonts_[{candidate, size}] = nullptr;
        if (!warned_[candidate]) {
            warned_[candidate] = true;
            warn("font not usable: " + candidate);
        }
    }
    return nullptr;
}

Image TextService::render(const std::string& text, const TextStyle& style) {
    int size = std::clamp(style.size, 1, 1000);
    Font* f = font(style.font, size);
    Size dims = style.dimensions;
    // Only a box with both sides positive fixes the image size and enables vertical alignment. A
    // width alone still wraps the text, but the image is then as wide as its widest line.
    bool boxed = dims.width > 0 && dims.height > 0;
    if (!f || text.empty()) return boxed ? Image(int(std::ceil(dims.width)), int(std::ceil(dims.height))) : Image();
    TTF_Font* tf = f->font;

    std::vector<std::string> lines;
    for (auto& l : splitLines(text)) {
        if (dims.width > 0) {
            for (auto& w : wrap(tf, l, int(dims.width))) lines.push_back(std::move(w));
        } else {
            lines.push_back(std::move(l));
        }
    }
    int skip = std::max(1, TTF_FontLineSkip(tf)), height = std::max(1, TTF_FontHeight(tf));
    int blockW = 0;
    std::vector<int> widths;
    for (auto& l : lines) {
        widths.push_back(textWidth(tf, l));
        blockW = std::max(blockW, widths.back());
    }
    // The last line takes its full height rather than a line skip: three lines with skip 20 and
    // height 18 make 2 * 20 + 18 = 58.
    int blockH = skip * int(lines.size() - 1) + height;
    int imgW = boxed ? int(std::ceil(dims.width)) : blockW;
    int imgH = boxed ? int(std::ceil(dims.height)) : blockH;
    if (imgW <= 0 || imgH <= 0) return Image();
    Image im(imgW, imgH, {255, 255, 255, 0});

    int top = 0;
    // Row 0 is the top of the image. A 58-high block in a 100-high box starts at 21; in a 50-high
    // box it starts at -4 and is cropped at both ends by the bounds tests below.
    if (boxed && style.vAlign == VAlign::Center) top = (imgH - blockH) / 2;
    if (boxed && style.vAlign == VAlign::Bottom) top = imgH - blockH;
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but still takes its place, because y is computed from the
        // index.
        if (lines[i].empty()) continue;
        int x = 0;
        if (style.hAlign == HAlign::Center) x = (imgW - widths[i]) / 2;
        if (style.hAlign == HAlign::Right) x = imgW - widths[i];
        int y = top + int(i) * skip;
        SDL_Surface* raw = TTF_RenderUTF8_Blended(tf, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw) continue;
        // RGBA32 means bytes in the order R, G, B, A on any byte order, which is why the copy can
        // read coverage at offset 3.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!rgba) continue;
        if (SDL_LockSurface(rgba) == 0) {
            const auto* src = static_cast<const uint8_t*>(rgba->pixels);
            for (int sy = 0; sy < rgba->h; ++sy) {
                int dy = y + sy;
                if (dy < 0 || dy >= imgH) continue;
                // Rows are stepped by pitch, as a surface may pad them beyond four bytes per
                // pixel.
                const uint8_t* row = src + size_t(sy) * size_t(rgba->pitch);
                for (int sx = 0; sx < rgba->w; ++sx) {
                    int dx = x + sx;
                    if (dx < 0 || dx >= imgW) continue;
                    uint8_t a = row[sx * 4 + 3];
                    uint8_t& d = im.pixels[(size_t(dy) * size_t(imgW) + size_t(dx)) * 4 + 3];
                    // Taking the larger value keeps overlapping lines intact: a transparent pixel
                    // of the next line does not erase a 200 left by the previous one.
                    d = std::max(d, a);
                }
            }
            SDL_UnlockSurface(rgba);
        }
        SDL_FreeSurface(rgba);
    }
    return im;
}

Label::Label(std::string text, int fontSize, std::string font) : text_(std::move(text)) {
    style_.size = fontSize;
    style_.font = std::move(font);
    setAnchor({0.5, 0.5});
}

std::shared_ptr<Label> Label::create(const std::string& text, int fontSize, const std::string& font) {
    return Node::make<Label>(text, fontSize, font);
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
}
void Label::setFontSize(int size) {
    if (size == style_.size) return;
    style_.size = size;
    dirty_ = true;
}
void Label::setFont(const std::string& font) {
    if (font == style_.font) return;
    style_.font = font;
    dirty_ = true;
}
void Label::setHorizontalAlignment(HAlign a) {
    if (a == style_.hAlign) return;
    style_.hAlign = a;
    dirty_ = true;
}
void Label::setVerticalAlignment(VAlign a) {
    if (a == style_.vAlign) return;
    style_.vAlign = a;
    dirty_ = true;
}
void Label::setDimensions(Size d) {
    if (d == style_.dimensions) return;
    // Negative sides are stored as 0, which render and contentSize treat as not set.
    style_.dimensions = {std::max(0.0, d.width), std::max(0.0, d.height)};
    dirty_ = true;
}

void Label::ensureRendered() const {
    if (!dirty_) return;
    // Cleared before the work, so a render that yields nothing is not repeated on each call; the
    // label stays without a texture until it is marked dirty again.
    dirty_ = false;
    texture_.reset();
    auto* c = Context::currentOrNull();
    if (!c || text_.empty()) return;
    Image im = c->service<TextService>().render(text_, style_);
    if (im.empty()) return;
    texture_ = std::make_shared<Texture>("label:" + text_, std::move(im));
}

Size Label::contentSize() const {
    // A full box gives the size without rendering; otherwise the size is known only from the
    // rendered texture, and is zero if there is none.
    if (style_.dimensions.width > 0 && style_.dimensions.height > 0) return style_.dimensions;
    ensureRendered();
    return texture_ ? texture_->size() : Size{};
}

TexturePtr Label::texture() const {
    ensureRendered();
    return texture_;
}

void Label::draw(DrawList& out, const Affine& world, int opacity) const {
    ensureRendered();
    if (!texture_) return;
    Size s = contentSize();
    // Channels multiply as fractions of 255 in int, so the products do not overflow a byte: 200
    // tinted by 128 gives 25600 / 255 = 100. Opacity is clamped first, so 300 acts as 255.
    Color3 tint = color();
    Color4 c{uint8_t(textColor_.r * tint.r / 255), uint8_t(textColor_.g * tint.g / 255),
             uint8_t(textColor_.b * tint.b / 255), uint8_t(textColor_.a * std::clamp(opacity, 0, 255) / 255)};
    out.add(makeQuad(world, {0, 0, s.width, s.height}, c, texture_));
}

}  // namespace engine
