#include "engine/render/Figure.h"

namespace engine {

void Figure::bind(Binding<Figure>& b) {
    b.field("animator", &Figure::animator)
     .field("hand", &Figure::hand)
     .field("height", &Figure::height)
     .field("bulk", &Figure::bulk)
     .field("skin", &Figure::skin)
     .field("top", &Figure::top)
     .field("bottom", &Figure::bottom)
     .field("shoes", &Figure::shoes)
     .field("hair", &Figure::hair)
     .field("cap", &Figure::cap)
     .field("jacket", &Figure::jacket);
}

} // namespace engine
