// engine/render/gl/CanvasPainter.h — draws the canvas widgets of a scene over the 3D view, in
// hierarchy order (engine/ui/CanvasOrder.h: children over their parents, later siblings over
// earlier ones), the order pointer presses are routed in, reversed.
#pragma once

#include "engine/render/gl/Font.h"
#include "engine/render/gl/UiBatch.h"

#include <map>

namespace engine {

class Scene;
struct Image;
class Label;
class Meter;
class Button;
class Slider;
class Panel;
class TouchJoystick;
class TouchButton;

class CanvasPainter {
public:
    CanvasPainter(UiBatch& batch, Font& font) : batch_(batch), font_(font) {}
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;
    ~CanvasPainter();

    void paint(Scene& scene);

private:
    void draw(const Panel& w);
    void draw(const Meter& w);
    void draw(const Label& w);
    void draw(const Button& w);
    void draw(const Slider& w);
    void draw(const TouchJoystick& w);
    void draw(const TouchButton& w);
    void caption(std::string_view text, Vec2 centre, float height, Vec4 color, bool shadow);
    bool icon(std::string_view name, Vec2 centre, float radius, Vec4 color);
    GLuint texture(const Image& image);

    UiBatch& batch_;
    Font& font_;
    std::map<const Image*, GLuint> textures_;
    Vec2 canvasSize_{0};  // of the scene being painted
};

}  // namespace engine
