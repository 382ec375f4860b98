// engine/ui/Label.h — a line of text on the canvas.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/ChangeSound.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Label : public Widget {
public:
    std::string text;
    float fontSize = 32;  ///< canvas units
    Vec4 color{1, 1, 1, 1};
    std::string alignment = "left";  ///< "left", "center" or "right" of the object's position
    bool shadow = true;              ///< a dark drop shadow keeps it readable over the street
    AudioClipRef changeSound;        ///< played when the text changes (the money counter)

    const AudioSource& voice() const { return sound_.voice(); }

    static void bind(Binding<Label>& b);

private:
    void update() override;
    void onDestroy() override { sound_.stop(runtime().sound); }
    ChangeSound sound_;
    std::string last_;
};

}  // namespace engine
