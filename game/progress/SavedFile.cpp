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

// The reading steps below all fail the same way: false, and the reason in `error`.
bool refuse(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// Whether a record that was read well is also fit for its owner; `error` says why not.
bool fitForOwner(const DataGame&, std::string&) { return true; }
bool fitForOwner(const Compra&, std::string&) { return true; }
// A NaN or an infinity would throw the on-screen controls off the screen for good.
bool fitForOwner(const DataControles& d, std::string& error) {
    for (const Field<DataControles>& f : RecordLayout<DataControles>::fields)
        if (!std::isfinite(d.*std::get<float DataControles::*>(f.member)))
            return refuse(error, "member " + std::string(f.name) + " is not a finite number");
    return true;
}
bool fitForOwner(const DataAvance& d, std::string& error) {
    return d.NivelAlcanzado >= 0 || refuse(error, "member NivelAlcanzado is below 0");
}
bool fitForOwner(const DataSonido& d, std::string& error) {
    for (const Field<DataSonido>& f : RecordLayout<DataSonido>::fields) {
        const float v = d.*std::get<float DataSonido::*>(f.member);
        if (!(v >= 0 && v <= 1)) return refuse(error, "member " + std::string(f.name) + " is not between 0 and 1");
    }
    return true;
}

// Whether the platform read the file; when it would not, `error` says why in the words of a
// fetch's debug line.
bool wasRead(engine::FileRefusal refusal, const std::string& why, std::string& error) {
    switch (refusal) {
    case engine::FileRefusal::None: return true;
    case engine::FileRefusal::Missing: return refuse(error, "there is no such file");
    case engine::FileRefusal::Folder:
    case engine::FileRefusal::NotRegular: return refuse(error, "it is not a regular file (it " + why.substr(0, why.find(',')) + ")");
    case engine::FileRefusal::TooLarge: return refuse(error, "it is too large to be a saved record");
    case engine::FileRefusal::Unreadable: return refuse(error, "it cannot be read (" + why + ")");
    }
    return true;
}

}  // namespace

std::optional<NrbfObject> readSavedStream(const std::filesystem::path& file, std::string& error) {
    std::string text;
    std::string why;
    if (!wasRead(engine::readRegularFile(file, kLargestSavedFile, text, why), why, error)) return std::nullopt;
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return readNrbf(bytes, error);
}

template <SavedRecord R>
std::vector<std::uint8_t> savedBytes(const R& record) {
    return writeNrbf(encodeRecord(record), kSaveLibraryName);
}

namespace {

// Reads `file` as an `R` fit for its owner, or says why it is not one.
template <SavedRecord R>
std::optional<R> readRecord(const std::filesystem::path& file, std::string& error) {
    const std::optional<NrbfObject> stream = readSavedStream(file, error);
    if (!stream) return std::nullopt;
    std::optional<R> record = decodeRecord<R>(*stream, error);
    if (!record || !fitForOwner(*record, error)) return std::nullopt;
    return record;
}

bool present(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
}

// A damaged file keeps its bytes for whoever wants to look at them: it moves to the first
// free "<file>.damaged-N" beside it instead of being written over.
bool setAside(const std::filesystem::path& file, const std::string& why, std::string& error) {
    for (int n = 1; n <= 1000; ++n) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (present(aside)) continue;
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec) return refuse(error, "cannot set the damaged file aside: " + ec.message());
        engine::debugLog("saved file " + file.string() + " is damaged (" + why + "); set aside as " + aside.string());
        return true;
    }
    return refuse(error, "too many damaged copies lie beside it");
}

// Before a store replaces `file`: a good file becomes the last good copy, a damaged one is set
// aside. False, with `error`, when the store must not go on.
template <SavedRecord R>
bool keepWhatIsThere(const std::filesystem::path& file, const std::filesystem::path& lastGood, std::string& error) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::regular) return true;
    std::string damage;
    const std::optional<R> old = readRecord<R>(file, damage);
    if (!old) return setAside(file, damage, error);
    if (lastGood.empty()) return true;
    std::filesystem::create_directories(lastGood, ec);
    return engine::replaceFile(lastGood / file.filename(), savedBytes(*old), error);
}

}  // namespace

template <SavedRecord R>
bool store(const R& record, const std::filesystem::path& file, const std::filesystem::path& lastGood) {
    std::string error;
    if (!keepWhatIsThere<R>(file, lastGood, error) || !engine::replaceFile(file, savedBytes(record), error)) {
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
    std::string error;
    std::optional<R> record = there ? readRecord<R>(copy, error) : std::nullopt;
    if (!record) {
        engine::debugLog(trouble + (there ? "; its last good copy " + copy.string() + " cannot be read either: " + error : ""));
        return std::nullopt;
    }
    engine::debugLog(trouble + "; reading its last good copy " + copy.string());
    announce(copy, print);
    return record;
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
    std::string error;
    std::optional<R> record = readRecord<R>(file, error);
    if (!record) return fetchLastGoodCopy<R>(file, lastGood, "saved file " + file.string() + " ignored: " + error, print);
    announce(file, print);
    return record;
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
