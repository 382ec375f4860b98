/*
 * Keeps one process-wide flag, true at start, behind two functions.
 */
#include "engine/input/TouchKit.h"

namespace engine::touchkit {
namespace {
bool visible = true;
}
bool shown() { return visible; }
void setShown(bool s) { visible = s; }
} // namespace engine::touchkit
