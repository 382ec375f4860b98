// engine/render/HealthBar.h — a health bar over a figure's head. It reads a number field of
// another component on the same object by its scene name ("Vida", or a path into a record such
// as "EstadoIA.Vida"), so any fighter gets one by data alone: no game code knows of the bar.
//
// An ordinary fighter's bar shows for `seconds` after each loss of health; a boss's (`always`)
// shows all the time, with its `title` above it. The bar is full at `full`, or at the value the
// field held at creation when `full` is 0.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace engine {

class HealthBar : public Component {
public:
    std::string source;          ///< component type that holds the field; empty: the first that has it
    std::string field = "Vida";  ///< field name, or record.field
    std::string title;           ///< shown above the bar; empty: none
    bool always = false;
    float seconds = 3;     ///< how long the bar stays after a hit, s
    float height = 2.15f;  ///< metres above the object's origin
    float full = 0;        ///< health of a full bar; 0: the value at creation

    /// The field's value now; empty when the object has no such field.
    std::optional<float> read() const;
    /// Health left as a part of a full bar, 0 to 1.
    float fraction() const;
    bool shown() const;

    static void bind(Binding<HealthBar>& b);

private:
    void start() override;
    void update() override;

    float last_ = 0;
    float left_ = 0;  // seconds the bar stays
    mutable bool told_ = false;
};

}  // namespace engine
