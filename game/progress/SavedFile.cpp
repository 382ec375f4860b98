#include "game/progress/SavedFile.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"
#include "game/savefile/NrbfReader.h"
#include "game/savefile/NrbfWriter.h"

#include <cmath>
#include <system_error>

namespace game {
namespace {

// Our files are a few hundred bytes; anything far larger is not one of them, and is not
// worth reading into memory to find out.
constexpr std::uintmax_t kLargestSavedFile = 64 * 1024;

// What makes a record that was read well still unfit for its owner; empty when it is fit.
std::string unfit(const DataGame&) { return {}; }
std::string unfit(const Compra&) { return {}; }
// A NaN or an infinity would throw the on-screen controls off the screen for good.
std::string unfit(const DataControles& d) {
    for (const Field<DataControles>& f : RecordLayout<DataControles>::fields)
        if (!std::isfinite(d.*std::get<float DataControles::*>(f.member)))
            return "member " + std::string(f.name) + " is not a finite number";
    return {};
}
std::string unfit(const DataAvance& d) {
    return d.NivelAlcanzado < 0 ? "member NivelAlcanzado is below 0" : std::string{};
}
std::string unfit(const DataSonido& d) {
    for (const Field<DataSonido>& f : RecordLayout<DataSonido>::fields) {
        const float v = d.*std::get<float DataSonido::*>(f.member);
        if (!(v >= 0 && v <= 1)) return "member " + std::string(f.name) + " is not between 0 and 1";
    }
    return {};
}

}  // namespace

Decoded<NrbfObject> readSavedStream(const std::filesystem::path& file) {
    using Result = Decoded<NrbfObject>;
    std::string text;
    switch (const engine::FileRead read = engine::readRegularFile(file, kLargestSavedFile, text); read.refusal) {
    case engine::FileRefusal::None: break;
    case engine::FileRefusal::Missing: return Result::refused("there is no such file");
    case engine::FileRefusal::Folder:
    case engine::FileRefusal::NotRegular: return Result::refused("it is not a regular file (it " + read.why.substr(0, read.why.find(',')) + ")");
    case engine::FileRefusal::TooLarge: return Result::refused("it is too large to be a saved record");
    case engine::FileRefusal::Unreadable: return Result::refused("it cannot be read (" + read.why + ")");
    }
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return readNrbf(bytes);
}

template <SavedRecord R>
std::vector<std::uint8_t> savedBytes(const R& record) {
    return writeNrbf(encodeRecord(record), kSaveLibraryName);
}

namespace {

// Reads `file` as an `R` fit for its owner, or says why it is not one.
template <SavedRecord R>
Decoded<R> readRecord(const std::filesystem::path& file) {
    const Decoded<NrbfObject> stream = readSavedStream(file);
    if (!stream.value) return Decoded<R>::refused(stream.error);
    Decoded<R> record = decodeRecord<R>(*stream.value);
    if (!record.value) return record;
    if (std::string why = unfit(*record.value); !why.empty()) return Decoded<R>::refused(std::move(why));
    return record;
}

bool present(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
}

// A damaged file keeps its bytes for whoever wants to look at them: it moves to the first
// free "<file>.damaged-N" beside it instead of being written over.
std::string setAside(const std::filesystem::path& file, const std::string& why) {
    for (int n = 1; n <= 1000; ++n) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (present(aside)) continue;
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec) return "cannot set the damaged file aside: " + ec.message();
        engine::debugLog("saved file " + file.string() + " is damaged (" + why + "); set aside as " + aside.string());
        return {};
    }
    return "too many damaged copies lie beside it";
}

// Before a store replaces `file`: a good file becomes the last good copy, a damaged one is set
// aside. Empty when the store may go on.
template <SavedRecord R>
std::string keepWhatIsThere(const std::filesystem::path& file, const std::filesystem::path& lastGood) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::regular) return {};
    const Decoded<R> old = readRecord<R>(file);
    if (!old.value) return setAside(file, old.error);
    if (lastGood.empty()) return {};
    std::filesystem::create_directories(lastGood, ec);
    return engine::replaceFile(lastGood / file.filename(), savedBytes(*old.value));
}

}  // namespace

template <SavedRecord R>
bool store(const R& record, const std::filesystem::path& file, const std::filesystem::path& lastGood) {
    std::string error = keepWhatIsThere<R>(file, lastGood);
    if (error.empty()) error = engine::replaceFile(file, savedBytes(record));
    if (!error.empty()) {
        engine::debugLog("could not save " + file.string() + " (" + error +
                         "); the old file is kept");
        return false;
    }
    engine::debugLog("guardar");
    engine::debugLog(file.string());
    return true;
}

namespace {

void announce(const std::filesystem::path& file, FetchPrint print) {
    engine::debugLog("cargar");
    if (print == FetchPrint::WordAndPath) engine::debugLog(file.string());
}

// The last good copy, when the file itself is missing or damaged; `trouble` is the one line
// that says so, completed with what became of the copy.
template <SavedRecord R>
std::optional<R> fetchLastGoodCopy(const std::filesystem::path& file, const std::filesystem::path& lastGood,
                                   std::string trouble, FetchPrint print) {
    const std::filesystem::path copy = lastGood.empty() ? std::filesystem::path{} : lastGood / file.filename();
    const bool there = !copy.empty() && present(copy);
    Decoded<R> record = there ? readRecord<R>(copy) : Decoded<R>::refused("");
    if (!record.value) {
        engine::debugLog(trouble + (there ? "; its last good copy " + copy.string() + " cannot be read either: " + record.error : ""));
        return std::nullopt;
    }
    engine::debugLog(trouble + "; reading its last good copy " + copy.string());
    announce(copy, print);
    return record.value;
}

}  // namespace

template <SavedRecord R>
std::optional<R> fetch(const std::filesystem::path& file, FetchPrint print, const std::filesystem::path& lastGood) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) {
        // A first run, unless a store was cut short after setting a damaged file aside.
        if (lastGood.empty() || !present(lastGood / file.filename())) return std::nullopt;
        return fetchLastGoodCopy<R>(file, lastGood, "saved file " + file.string() + " is missing", print);
    }
    Decoded<R> record = readRecord<R>(file);
    if (!record.value)
        return fetchLastGoodCopy<R>(file, lastGood, "saved file " + file.string() + " ignored: " + record.error, print);
    announce(file, print);
    return record.value;
}

template <SavedRecord R>
bool storeIn(const engine::Runtime& rt, const R& record, const std::filesystem::path& file) {
    if (rt.savesRefused) {
        engine::debugLog("not saved: another instance holds the data folder (" + file.string() + ")");
        return false;
    }
    return store(record, file, rt.lastGoodFolder);
}

template <SavedRecord R>
std::optional<R> fetchIn(const engine::Runtime& rt, const std::filesystem::path& file, FetchPrint print) {
    return fetch<R>(file, print, rt.lastGoodFolder);
}

#define CALLEJON_SAVED_RECORD(R)                                                                                \
    template std::vector<std::uint8_t> savedBytes<R>(const R&);                                                 \
    template bool store<R>(const R&, const std::filesystem::path&, const std::filesystem::path&);               \
    template std::optional<R> fetch<R>(const std::filesystem::path&, FetchPrint, const std::filesystem::path&); \
    template bool storeIn<R>(const engine::Runtime&, const R&, const std::filesystem::path&);                   \
    template std::optional<R> fetchIn<R>(const engine::Runtime&, const std::filesystem::path&, FetchPrint);

CALLEJON_SAVED_RECORD(DataGame)
CALLEJON_SAVED_RECORD(Compra)
CALLEJON_SAVED_RECORD(DataControles)
CALLEJON_SAVED_RECORD(DataAvance)
CALLEJON_SAVED_RECORD(DataSonido)

}  // namespace game
