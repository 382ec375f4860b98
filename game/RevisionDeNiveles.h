// game/RevisionDeNiveles.h — the shipped-content check of the level scenes, beyond
// loading cleanly: a level's arrays hold every element its chain indexes, the objects it looks
// up by name or tag are there, and the mission relays placed in it plus those its chain clones
// are enough to reach the chain's last report. Run by `callejon --check-scenes` and the tests.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Runtime;
}

namespace game {

/// Checks one level scene file, whichever level script its "AdministradorDelNivel" carries.
/// False with `error` naming the file and what is wrong.
bool revisarNivel(engine::Runtime& runtime, const std::filesystem::path& file, std::string& error);

/// Checks each of Nivel01..Nivel04 under the assets folder that exists; the scene named
/// Nivel0N must carry the script Nivel0N.
bool revisarNiveles(engine::Runtime& runtime, std::string& error);

}  // namespace game
