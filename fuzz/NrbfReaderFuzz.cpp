// Feeds arbitrary bytes to the saved-file reader. Beyond not crashing, whatever it accepts
// must survive being written and read again unchanged, as a record of the game if it is one.
#include "game/progress/Compra.h"
#include "game/progress/DataControles.h"
#include "game/progress/DataGame.h"
#include "game/savefile/NrbfReader.h"
#include "game/savefile/NrbfWriter.h"

#include <bit>
#include <cstddef>
#include <cstdint>

using namespace game;

namespace {

// Traps rather than using assert, so a broken rule still stops the run where NDEBUG is defined.
void check(bool condition) {
    if (!condition) __builtin_trap();
}

// Floats are compared by their bits: with == a NaN would differ from itself and -0.0 would pass
// for 0.0.
bool sameBits(const NrbfValue& a, const NrbfValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Members must agree in order too, since they are compared index by index.
bool sameObject(const NrbfObject& a, const NrbfObject& b) {
    if (a.className != b.className || a.members.size() != b.members.size()) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i)
        if (a.members[i].name != b.members[i].name ||
            !sameBits(a.members[i].value, b.members[i].value))
            return false;
    return true;
}

template <SavedRecord R>
void recordRoundTrip(const NrbfObject& object) {
    std::string error;
    const std::optional<R> record = decodeRecord<R>(object, error);
    // An error text must come exactly when there is no record; a stream that holds some other
    // record is simply refused and ends the trip here.
    check(record.has_value() == error.empty());
    if (!record) return;
    const NrbfObject again = encodeRecord(*record);
    const std::optional<R> back = decodeRecord<R>(again, error);
    check(back.has_value());
    // Compares two encodings rather than the input object, so decoding may change the input's form
    // once, but a second trip must change nothing.
    check(sameObject(encodeRecord(*back), again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<NrbfObject> stream = readNrbf({data, size}, error);
    check(stream.has_value() == error.empty());
    if (!stream) return 0;

    const std::vector<std::uint8_t> rewritten = writeNrbf(*stream, "Callejon");
    const std::optional<NrbfObject> again = readNrbf(rewritten, error);
    // The reader must accept what the writer made of its own result, and give back the same
    // object.
    check(again && sameObject(*again, *stream));

    recordRoundTrip<DataGame>(*stream);
    recordRoundTrip<Compra>(*stream);
    recordRoundTrip<DataControles>(*stream);
    return 0;
}
