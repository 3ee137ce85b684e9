// Text labels: TrueType text rendered into a texture the label keeps, drawn as one quad.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;        // "" : the service's font setting
    int size = 24;           // pixels (design units)
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    Size dimensions;         // 0 x 0: the box fits the text; a width > 0 wraps lines at it
};

// The text back end of one context (Context::service<TextService>()): SDL_ttf start-up for as
// long as it lives, and the open fonts.
class TextService {
public:
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TextService();
    ~TextService();
    TextService(const TextService&) = delete;
    TextService& operator=(const TextService&) = delete;

    bool available() const { return initialised_; }
    // Font used when a label names none: looked up through the file system, then on disk.
    void setFontPath(std::string path) { fontPath_ = std::move(path); }
    const std::string& fontPath() const { return fontPath_; }

    // The text as white glyphs over transparency (alpha is the coverage); empty when there is
    // no text or no usable font (logged once per font).
    Image render(const std::string& text, const TextStyle& style);

private:
    struct Font;
    Font* font(const std::string& name, int size);
    Font* open(const std::string& name, int size);

    bool initialised_ = false;
    std::string fontPath_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
    std::map<std::string, bool> warned_;
};

class Label : public Node {
public:
    explicit Label(std::string text = "", int fontSize = 24, std::string font = "");
    static std::shared_ptr<Label> create(const std::string& text, int fontSize = 24, const std::string& font = "");

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(int size);
    int fontSize() const { return style_.size; }
    void setFont(const std::string& font);
    const std::string& font() const { return style_.font; }
    // Text colour; the node colour tints it further and its alpha scales the opacity.
    void setTextColor(Color4 c) { textColor_ = c; }
    Color4 textColor() const { return textColor_; }
    void setHorizontalAlignment(HAlign a);
    HAlign horizontalAlignment() const { return style_.hAlign; }
    void setVerticalAlignment(VAlign a);
    VAlign verticalAlignment() const { return style_.vAlign; }
    // A fixed box for the text (0 x 0: fit the text).
    void setDimensions(Size d);
    Size dimensions() const { return style_.dimensions; }

    // The rendered box: the dimensions when set, else the size of the text.
    Size contentSize() const override;
    void setContentSize(Size s) override { setDimensions(s); }
    // The rendered picture, nullptr while the text is empty or no font could be opened.
    TexturePtr texture() const;

    void draw(DrawList& out, const Affine& world, int opacity) const override;

private:
    void ensureRendered() const;
    std::string text_;
    TextStyle style_;
    Color4 textColor_;
    mutable TexturePtr texture_;
    mutable bool dirty_ = true;
};

}  // namespace engine
