/*
 * Holds one listener for the whole process, replaced by each registration, and calls it when set.
 */
#include "engine/core/Stored.h"

#include <utility>

namespace engine {
namespace {
std::function<void()>& listener() {
    static std::function<void()> l;
    return l;
}
}  // namespace

void noteFileStored() {
    if (listener()) listener()();
}

void onFileStored(std::function<void()> l) { listener() = std::move(l); }

}  // namespace engine
