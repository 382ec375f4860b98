// engine/app/OverlayMarks.h — the training overlay's marks that every scene has: each eye
// camera's ray through its centre and where it hits, each animated figure's state name above
// it, and the sensing volumes (trigger colliders). The game adds its own (the swing's reach).
#pragma once

namespace engine {
class Overlay;
/// Adds the engine's painters to `overlay`; safe to call more than once.
void registerOverlayMarks(Overlay& overlay);
}
