/*
 * Walks a scene's canvas objects in order and turns each live widget into rectangles, discs,
 * images and text on a shared batch. paint() stores the canvas size, then picks a draw overload by
 * the component's type; the overloads compute positions and sizes from the widget and add back
 * parts before front parts. Pictures get one GL texture per Image address, made on first use and
 * kept until the painter is destroyed. The batch and font are borrowed references, so both must
 * outlive the painter.
 */
#include "engine/render/gl/CanvasPainter.h"

#include "engine/core/Runtime.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {
namespace {

// Adds k to each colour channel, capped at 1, and leaves alpha alone: a channel at 0.9 raised by
// 0.25 becomes 1.
Vec4 lighter(Vec4 c, float k) { return {std::min(c.r + k, 1.0f), std::min(c.g + k, 1.0f), std::min(c.b + k, 1.0f), c.a}; }
Vec4 faded(Vec4 c, float a) { return {c.r, c.g, c.b, c.a * a}; }
constexpr Vec4 kShadow{0, 0, 0, 0.65f};

}  // namespace

// The GL context that holds these textures must still be current here.
CanvasPainter::~CanvasPainter() {
    for (auto& [image, tex] : textures_) glDeleteTextures(1, &tex);
}

void CanvasPainter::paint(Scene& scene) {
    // Set before any widget is drawn, because a full-screen panel takes its size from here and not
    // from its own rect.
    canvasSize_ = scene.runtime().canvas.size();
    const bool touchKitShown = scene.runtime().touchKit.shown();
    for (GameObject* o : canvasOrder(scene)) {
        for (auto& c : o->components()) {
            if (c->destroyed()) continue;
            Component* p = c.get();
            // The first cast that succeeds wins, so a type derived from another in this chain
            // would have to be tested before its base. Components of other types match nothing and
            // are skipped.
            if (auto* w = dynamic_cast<Panel*>(p)) draw(*w);
            else if (auto* w = dynamic_cast<Meter*>(p)) draw(*w);
            else if (auto* w = dynamic_cast<Label*>(p)) draw(*w);
            else if (auto* w = dynamic_cast<Button*>(p)) draw(*w);
            else if (auto* w = dynamic_cast<Slider*>(p)) draw(*w);
            else if (auto* w = dynamic_cast<TouchJoystick*>(p)) {
                if (touchKitShown) draw(*w);
            } else if (auto* w = dynamic_cast<TouchButton*>(p)) {
                if (touchKitShown) draw(*w);
            }
        }
    }
}

GLuint CanvasPainter::texture(const Image& image) {
    // Keyed by address, so the pixels are read and uploaded just once for an image.
    auto it = textures_.find(&image);
    if (it != textures_.end()) return it->second;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // No mipmaps are made, and the default minifying filter expects them; without this line the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping stops linear filtering from blending in texels of the opposite edge at the
    // picture's border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_[&image] = t;
    return t;
}

void CanvasPainter::caption(std::string_view text, Vec2 centre, float height, Vec4 color, bool shadow) {
    if (text.empty()) return;
    const float w = batch_.textWidth(font_, text, height);
    // The batch is given the text's left edge, so half the measured width comes off: 60 wide about
    // x = 100 starts at 70.
    const Vec2 left{centre.x - w * 0.5f, centre.y};
    // The shadow goes in first so the text covers it. Its offset follows the height (40 tall gives
    // 2 right and 2 down) and its alpha follows the text's.
    if (shadow) batch_.text(font_, text, left + Vec2{height * 0.05f, -height * 0.05f}, height, faded(kShadow, color.a));
    batch_.text(font_, text, left, height, color);
}

void CanvasPainter::draw(const Panel& w) {
    const CanvasRect r = w.rect();
    const Vec2 centre = w.fullScreen ? canvasSize_ * 0.5f : r.centre;
    const Vec2 size = w.fullScreen ? canvasSize_ : r.size;
    // An image without pixels counts as no image, and the panel becomes a plain rectangle.
    if (w.image && !w.image->rgba.empty()) batch_.image(texture(*w.image), centre, size, w.color);
    else batch_.rect(centre, size, w.color);
}

void CanvasPainter::draw(const Meter& w) {
    const CanvasRect r = w.rect();
    const float border = 3 * r.scale.y;
    // Twice the border is added because the size grows about the centre: at scale 2 the border is
    // 6 on each side, 12 in all.
    batch_.rect(r.centre, r.size + Vec2{border * 2}, {0, 0, 0, 0.55f});
    batch_.rect(r.centre, r.size, w.backColor);
    const float f = w.fraction();
    if (f <= 0) return;
    const Vec2 fill{r.size.x * f, r.size.y};
    // Keeps the fill against the left edge while its width changes. A bar 200 wide centred at 100
    // and half full has a fill 100 wide centred at 50, covering 0 to 100.
    const Vec2 at{r.centre.x - r.size.x * 0.5f + fill.x * 0.5f, r.centre.y};
    batch_.rect(at, fill, w.fillColor);
    // A lighter band along the top makes the bar read as a bar, not a flat sticker.
    batch_.rect(at + Vec2{0, fill.y * 0.3f}, {fill.x, fill.y * 0.25f}, faded(lighter(w.fillColor, 0.25f), 0.6f));
}

void CanvasPainter::draw(const Label& w) {
    if (w.text.empty()) return;
    const CanvasRect r = w.rect();
    const float height = w.fontSize * r.scale.y;
    const float width = batch_.textWidth(font_, w.text, height);
    float x = r.centre.x;
    // Here r.centre.x is the anchor, not the middle of the text. An alignment other than "center"
    // or "right" starts the text at that anchor.
    if (w.alignment == "center") x -= width * 0.5f;
    else if (w.alignment == "right") x -= width;
    if (w.shadow) batch_.text(font_, w.text, {x + height * 0.06f, r.centre.y - height * 0.06f}, height, faded(kShadow, w.color.a));
    batch_.text(font_, w.text, {x, r.centre.y}, height, w.color);
}

void CanvasPainter::draw(const Button& w) {
    const CanvasRect r = w.rect();
    Vec4 c = w.color;
    // The disabled look is tested first, so it wins over pressed and hovered.
    if (!w.interactable) c = faded(c, 0.5f);
    else if (w.pressed()) c = lighter(c, 0.25f);
    else if (w.hovered()) c = lighter(c, 0.12f);
    // Two scaled units larger on each side and drawn under the face, so it shows as a rim. Its
    // alpha follows the face's, so a disabled button's rim fades too.
    batch_.rect(r.centre, r.size + Vec2{4 * r.scale.y}, {1, 1, 1, 0.25f * c.a});
    batch_.rect(r.centre, r.size, c);
    caption(w.caption, r.centre, w.fontSize * r.scale.y, w.interactable ? w.textColor : faded(w.textColor, 0.5f), true);
}

void CanvasPainter::draw(const Slider& w) {
    const CanvasRect r = w.rect();
    const Vec2 bar{r.size.x, r.size.y * 0.4f};
    batch_.rect(r.centre, bar, w.backColor);
    const float f = w.fraction();
    const float left = r.centre.x - r.size.x * 0.5f;
    // The fill ends at the knob's centre: with a bar 200 wide and f = 0.25 it is 50 wide, centred
    // 25 from the left edge, and the knob stands at 50.
    batch_.rect({left + bar.x * f * 0.5f, r.centre.y}, {bar.x * f, bar.y}, w.fillColor);
    batch_.disc({left + bar.x * f, r.centre.y}, r.size.y * 0.5f, w.knobColor);
}

void CanvasPainter::draw(const TouchJoystick& w) {
    const CanvasRect r = w.rect();
    const float radius = w.radius * r.scale.x;
    const Vec2 centre = w.centre();
    batch_.disc(centre, radius, w.baseColor);
    batch_.disc(centre, radius, faded(w.knobColor, 0.8f), 4 * r.scale.x);
    const float knob = radius * 0.45f;
    // knob() is taken as a fraction of the radius: 0.5 along x with a radius of 100 moves the knob
    // 50 to the right.
    const Vec2 at = centre + w.knob() * radius;
    batch_.disc(at, knob, w.held() ? lighter(w.knobColor, 0.2f) : w.knobColor);
    batch_.disc(at, knob, {1, 1, 1, 0.6f}, 3 * r.scale.x);
}

void CanvasPainter::draw(const TouchButton& w) {
    const CanvasRect r = w.rect();
    const float radius = w.shownRadius();
    batch_.disc(r.centre, radius, w.held() ? w.pressedColor : w.color);
    batch_.disc(r.centre, radius, {1, 1, 1, 0.55f}, 4 * r.scale.x);
    // A name that icon() doesn't know falls back to the caption, whose size follows the shown
    // radius: font size 30 designed for radius 50 becomes 45 at 75. The lower bound of 1 prevents
    // a division by zero.
    if (!icon(w.icon, r.centre, radius, w.textColor))
        caption(w.caption, r.centre, w.fontSize * radius / std::max(w.radius, 1.0f), w.textColor, true);
}

// Drawn from discs, bars and two glyphs, so the controls need no picture files.
bool CanvasPainter::icon(std::string_view name, Vec2 c, float radius, Vec4 color) {
    const float u = radius / 10;  // the icons are laid out on a grid of ten to the radius
    const Vec4 shadow = faded(kShadow, color.a * 0.7f);
    if (name == "punch") {  // a fist seen from the front: four knuckles over the palm and thumb
        // The whole shape is drawn in shadow first and then in colour, so no part's shadow lands
        // on a neighbouring coloured part.
        for (int pass = 0; pass < 2; ++pass) {
            const Vec2 o = pass == 0 ? Vec2{u * 0.4f, -u * 0.4f} : Vec2{0};
            const Vec4 k = pass == 0 ? shadow : color;
            // Subtracting 1.5 centres the four knuckles: they stand at -3.15u, -1.05u, 1.05u and
            // 3.15u, and overlap slightly since each is 2.5u wide.
            for (int i = 0; i < 4; ++i) batch_.disc(c + o + Vec2{(static_cast<float>(i) - 1.5f) * 2.1f * u, 2.0f * u}, 1.25f * u, k);
            batch_.rect(c + o + Vec2{0, -0.4f * u}, {8.6f * u, 4.6f * u}, k);
            batch_.disc(c + o + Vec2{-4.3f * u, -1.2f * u}, 1.6f * u, k);
        }
        return true;
    }
    if (name == "run") {
        // This glyph and the star below lie in the two code point ranges that Font packs.
        caption("\u00bb", c + Vec2{u * 0.6f, u * 0.6f}, 13 * u, color, true);
        return true;
    }
    if (name == "special") {
        caption("\u2605", c, 12 * u, color, true);
        return true;
    }
    return false;
}

}  // namespace engine
