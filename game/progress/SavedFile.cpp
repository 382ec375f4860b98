#include "game/progress/SavedFile.h"

#include "engine/core/Log.h"
#include "game/progress/AtomicFile.h"
#include "game/progress/NrbfReader.h"
#include "game/progress/NrbfWriter.h"

#include <cmath>
#include <fstream>
#include <system_error>

namespace game {
namespace {

// Our files are a few hundred bytes; anything far larger is not one of them, and is not
// worth reading into memory to find out.
constexpr std::uintmax_t kLargestSavedFile = 64 * 1024;

void refuse(const std::filesystem::path& file, const std::string& why) {
    engine::debugLog("saved file " + file.string() + " ignored: " + why);
}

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

} // namespace

Decoded<NrbfObject> readSavedStream(const std::filesystem::path& file) {
    using Result = Decoded<NrbfObject>;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return Result::refused("there is no such file");
    if (status.type() != std::filesystem::file_type::regular)
        return Result::refused(ec ? ec.message() : "it is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Result::refused(ec.message());
    if (size > kLargestSavedFile) return Result::refused("it is too large to be a saved record");

    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return Result::refused("it cannot be read");
    return readNrbf(bytes);
}

template <SavedRecord R>
std::vector<std::uint8_t> savedBytes(const R& record) {
    return writeNrbf(encodeRecord(record), kSaveLibraryName);
}

template <SavedRecord R>
bool store(const R& record, const std::filesystem::path& file) {
    const std::string error = replaceFile(file, savedBytes(record));
    if (!error.empty()) {
        engine::debugLog("could not save " + file.string() + " (" + error +
                         "); the old file is kept");
        return false;
    }
    engine::debugLog("guardar");
    engine::debugLog(file.string());
    return true;
}

template <SavedRecord R>
std::optional<R> fetch(const std::filesystem::path& file, FetchPrint print) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return std::nullopt;

    const Decoded<NrbfObject> stream = readSavedStream(file);
    if (!stream.value) {
        refuse(file, stream.error);
        return std::nullopt;
    }
    Decoded<R> record = decodeRecord<R>(*stream.value);
    if (!record.value) {
        refuse(file, record.error);
        return std::nullopt;
    }
    if (const std::string why = unfit(*record.value); !why.empty()) {
        refuse(file, why);
        return std::nullopt;
    }

    engine::debugLog("cargar");
    if (print == FetchPrint::WordAndPath) engine::debugLog(file.string());
    return record.value;
}

#define CALLEJON_SAVED_RECORD(R)                                                     \
    template std::vector<std::uint8_t> savedBytes<R>(const R&);                      \
    template bool store<R>(const R&, const std::filesystem::path&);                  \
    template std::optional<R> fetch<R>(const std::filesystem::path&, FetchPrint);

CALLEJON_SAVED_RECORD(DataGame)
CALLEJON_SAVED_RECORD(Compra)
CALLEJON_SAVED_RECORD(DataControles)
CALLEJON_SAVED_RECORD(DataAvance)
CALLEJON_SAVED_RECORD(DataSonido)

} // namespace game
