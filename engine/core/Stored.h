// engine/core/Stored.h — "a saved file has just been replaced": where the disk is only a copy
// (a browser keeps the files in memory and in its IndexedDB), the platform layer listens and
// writes the copy through at once, not on a timer, so closing the tab loses no save.
#pragma once

#include <functional>

namespace engine {

/// Called by whatever writes a saved file, after the new file is in place.
void noteFileStored();
/// The platform layer's listener (none by default: the disk is the real thing).
void onFileStored(std::function<void()> listener);

}  // namespace engine
