// game/progress/SavedFile.h — the store and fetch steps every owner of a saved file uses.
//
//   if (auto saved = fetch<DataGame>(saveGameFile())) Datos = *saved;
//   DataGame copy = Datos;
//   copy.Vidas = 3;
//   store(copy, saveGameFile());
//
// Defined in SavedFile.cpp for DataGame, Compra, DataControles, DataAvance and DataSonido.
#pragma once

#include "game/progress/Compra.h"
#include "game/progress/DataAvance.h"
#include "game/progress/DataControles.h"
#include "game/progress/DataGame.h"
#include "game/progress/DataSonido.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace game {

/// The library record of every file names the game's code module as .NET would, so
/// standard tooling can read the files too.
inline constexpr std::string_view kSaveLibraryName =
    "Callejon, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Writes `record` as the whole of `file` and prints "guardar" and the path. The bytes go to
/// a temporary beside the file first, so a crash or a full disk mid-save cannot destroy the
/// player's progress: on failure the old file is left as it was and one debug line says why.
/// The file it replaces, when good, becomes the last good copy of the same name in
/// `lastGood` (none is kept when empty); a damaged one is never written over but set aside
/// beside it as "<file>.damaged-N", with one debug line.
template <SavedRecord R>
bool store(const R& record, const std::filesystem::path& file, const std::filesystem::path& lastGood = {});

/// How a successful fetch announces itself: "cargar" and the path, or "cargar" alone
/// (the shop entries).
enum class FetchPrint {
    WordAndPath,
    WordOnly
};

/// Reads the record in `file`. A missing file is a first run: nothing is printed. A file
/// that cannot be read as an `R` (a control layout with a value that is no finite number
/// included) gives one debug line naming it and the reason, and is left
/// untouched. Either way the result is empty and the owner keeps its values, unless a good
/// copy of the same name lies in `lastGood`: then that line says so and the copy is read
/// instead (also when the file is missing, as after a damaged file was set aside).
template <SavedRecord R>
std::optional<R> fetch(const std::filesystem::path& file,
                       FetchPrint print = FetchPrint::WordAndPath,
                       const std::filesystem::path& lastGood = {});

/// The store and fetch steps as a component in `rt` takes them: with the runtime's last good
/// copies, and no store at all (one debug line instead) while another instance holds the folder.
template <SavedRecord R>
bool storeIn(const engine::Runtime& rt, const R& record, const std::filesystem::path& file);
template <SavedRecord R>
std::optional<R> fetchIn(const engine::Runtime& rt, const std::filesystem::path& file,
                         FetchPrint print = FetchPrint::WordAndPath);

/// What a fetch makes of a file before it looks for a record in it, without printing:
/// the MS-NRBF object, or empty with `error` saying why the file is refused.
std::optional<NrbfObject> readSavedStream(const std::filesystem::path& file, std::string& error);

/// The bytes a store step writes for `record`.
template <SavedRecord R>
std::vector<std::uint8_t> savedBytes(const R& record);

}  // namespace game
