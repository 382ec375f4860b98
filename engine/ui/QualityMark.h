// engine/ui/QualityMark.h — beside a button that picks a quality level: paints the button in
// its marked colours while the engine runs at that level, so the current level shows.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class QualityMark : public Component {
public:
    std::int32_t level = 0;  ///< the quality level this button picks
    Vec4 markedColor{0.95f, 0.75f, 0.2f, 1};
    Vec4 markedTextColor{0.06f, 0.05f, 0.1f, 1};

    bool marked() const { return marked_; }

    static void bind(Binding<QualityMark>& b);

private:
    void start() override;
    void update() override;

    Vec4 color_{0}, textColor_{0};
    bool marked_ = false;
};

}  // namespace engine
