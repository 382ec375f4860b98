// engine/app/BrowserPage.h — what the browser build shares with its page (web/page.js): saved
// files written through to IndexedDB after each store, the page told when the first frame is
// drawn, and a read-only probe the page's tests ask about the game (`callejon_probe`). Every
// function does nothing outside a browser.
#pragma once

#include <string>

namespace engine {

class Runtime;

/// Hooks the saved-file sync to the page; call once, before the first scene loads.
void connectBrowserPage(Runtime& rt);
/// Once per drawn frame, after it is drawn.
void browserFrameDrawn();
/// Forgets the runtime (the loop ended).
void disconnectBrowserPage();

/// The probe's answer to `query` as one JSON object (the probe's own text, for tests):
///   "scene"               {"scene": NAME, "frames": drawn frames, "time": game seconds}
///   "object PATH"         {"found": bool, "x", "y", "z", "state": animator state or ""}
///   "tag TAG"             the same for the first object with that tag
///   "widget PATH"         {"found": bool, "shown": bool, "x", "y", "w", "h", "text"?} in 0..1
///                         of the screen, y down (the widget's centre and size; a label's text)
///   "touch"               {"controls": [{"name", "x", "y", "w", "h"}...]} every shown touch control
std::string probeAnswer(Runtime& rt, const std::string& query);

}  // namespace engine
