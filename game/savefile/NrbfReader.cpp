/*
 * Turns a byte stream into one object, or into nothing plus a reason. A cursor walks the bytes
 * once, front to back, and holds the only error state, which the reading functions share by
 * reference. The header comes first and gives the root id; then a loop dispatches on each record's
 * type byte, collecting library ids and at most one object. Success comes only from the end
 * record, once the object's id has matched the root id.
 */
#include "game/savefile/NrbfReader.h"

#include "engine/core/BitCast.h"

#include <set>

namespace game {
namespace {

// Reads little-endian fields; the first failure sticks, later reads give zeros, so a
// record can be read whole and checked once.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The error text doubles as the failure flag, so a reason passed to fail must not be empty.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Cannot wrap below zero: at_ moves only after a check that the bytes are there.
    std::size_t remaining() const { return bytes_.size() - at_; }

    // Only the first reason is kept, since later failures are usually just its consequences.
    void fail(std::string why) {
        if (ok()) error_ = std::move(why);
    }

    std::uint8_t u8() {
        if (!take(1)) return 0;
        return bytes_[at_ - 1];
    }

    std::int32_t i32() {
        if (!take(4)) return 0;
        std::uint32_t u = 0;
        // take has already moved at_ past the four bytes, hence the - 4. Bytes 2C 01 00 00 give
        // 0x2C + (0x01 << 8) = 300.
        for (int i = 0; i < 4; ++i) u |= std::uint32_t{bytes_[at_ - 4 + i]} << (8 * i);
        return static_cast<std::int32_t>(u);
    }

    float f32() { return engine::bitCast<float>(i32()); }

    // LengthPrefixedString. The prefix holds at most 31 bits: five bytes, the last below 8.
    std::string string(std::string_view what) {
        std::uint32_t length = 0;
        for (int i = 0; i < 5 && ok(); ++i) {
            const std::uint8_t b = u8();
            if (i == 4 && b > 0x07) {
                fail("the length prefix of " + std::string(what) + " is over-long");
                return {};
            }
            // Seven bits per byte, lowest group first, with the top bit meaning that more follow.
            // AC 02 gives 44 + (2 << 7) = 300. The fifth byte lands at bit 28, where only three
            // bits still fit in 31.
            length |= std::uint32_t{b & 0x7fu} << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (!ok()) return {};
        // Checked before the copy, so a huge claimed length neither reads past the end nor
        // allocates.
        if (length > remaining()) {
            fail("the length " + std::to_string(length) + " of " + std::string(what) +
                 " runs past the end of the stream");
            return {};
        }
        const auto* first = reinterpret_cast<const char*>(bytes_.data() + at_);
        at_ += length;
        return std::string(first, length);
    }

private:
    bool take(std::size_t n) {
        if (!ok()) return false;
        if (n > remaining()) {
            fail("the stream ends at byte " + std::to_string(bytes_.size()) +
                 " before the end record");
            return false;
        }
        at_ += n;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string error_;
};

bool knownType(std::uint8_t t) {
    return t == std::uint8_t(PrimitiveType::Boolean) || t == std::uint8_t(PrimitiveType::Int32) ||
           t == std::uint8_t(PrimitiveType::Single);
}

// Callers pass only types that knownType accepted; the final return just satisfies the compiler.
// Any nonzero byte counts as true.
NrbfValue readValue(Cursor& in, PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean: return in.u8() != 0;
    case PrimitiveType::Int32: return in.i32();
    case PrimitiveType::Single: return in.f32();
    }
    return false;
}

/// Returns the header's root id: the id of the object the stream is about.
std::int32_t readHeader(Cursor& in) {
    const std::uint8_t type = in.u8();
    const std::int32_t root = in.i32();
    in.i32();  // header id
    const std::int32_t major = in.i32();
    const std::int32_t minor = in.i32();
    if (!in.ok()) return root;
    if (type != std::uint8_t(RecordType::Header))
        in.fail("not an MS-NRBF stream: it starts with record type " + std::to_string(type));
    else if (major != 1 || minor != 0)
        in.fail("unsupported format version " + std::to_string(major) + "." +
                std::to_string(minor));
    return root;
}

// ClassWithMembersAndTypes, after its record type byte, and the values that follow it.
NrbfObject readClass(Cursor& in, const std::set<std::int32_t>& libraries, std::int32_t& id) {
    NrbfObject object;
    id = in.i32();
    object.className = in.string("the class name");
    const std::int32_t count = in.i32();
    if (!in.ok()) return object;
    if (count < 0) {
        in.fail("negative member count " + std::to_string(count));
        return object;
    }
    // A member needs at least a name prefix, a kind and a type byte.
    if (std::size_t(count) > in.remaining() / 3) {
        in.fail("member count " + std::to_string(count) + " does not fit in the stream");
        return object;
    }

    object.members.resize(std::size_t(count));
    std::set<std::string> seen;
    // Members are stored in columns, not one after another: all names, then all kinds, all types,
    // the library id and finally all values. Hence a separate loop for each, in this order.
    for (NrbfMember& m : object.members) {
        m.name = in.string("a member name");
        if (in.ok() && !seen.insert(m.name).second)
            in.fail("member " + shownName(m.name) + " appears twice");
    }
    for (const NrbfMember& m : object.members) {
        const std::uint8_t kind = in.u8();
        if (in.ok() && kind != kPrimitiveKind)
            in.fail("member " + shownName(m.name) + " is not primitive (kind " +
                    std::to_string(kind) + ")");
    }
    std::vector<PrimitiveType> types;
    types.reserve(object.members.size());
    for (const NrbfMember& m : object.members) {
        const std::uint8_t type = in.u8();
        if (in.ok() && !knownType(type))
            in.fail("member " + shownName(m.name) + " has unsupported primitive type " +
                    std::to_string(type));
        // Pushed even after a failure, to keep types parallel to members; an unknown one is never
        // used, because the value loop runs only while the cursor is ok.
        types.push_back(PrimitiveType(type));
    }
    const std::int32_t library = in.i32();
    // Only libraries read so far are in the set, so a library record must precede the class that
    // names it.
    if (in.ok() && !libraries.contains(library))
        in.fail("the class names library " + std::to_string(library) + ", never declared");
    for (std::size_t i = 0; i < object.members.size() && in.ok(); ++i)
        object.members[i].value = readValue(in, types[i]);
    return object;
}

}  // namespace

std::optional<NrbfObject> readNrbf(std::span<const std::uint8_t> stream, std::string& error) {
    Cursor in(stream);
    const std::int32_t root = readHeader(in);
    std::set<std::int32_t> libraries;
    std::optional<NrbfObject> object;
    std::int32_t objectId = 0;
    // Left only by the return at the end record or by a failure, so error always gets a reason
    // below. A stream that just stops fails in u8.
    while (in.ok()) {
        const std::uint8_t type = in.u8();
        if (!in.ok()) break;
        switch (RecordType(type)) {
        case RecordType::BinaryLibrary: {
            const std::int32_t id = in.i32();
            in.string("the library name");
            if (in.ok() && !libraries.insert(id).second)
                in.fail("library " + std::to_string(id) + " is declared twice");
            break;
        }
        case RecordType::ClassWithMembersAndTypes:
            if (object) in.fail("the stream holds more than one object");
            else object = readClass(in, libraries, objectId);
            break;
        case RecordType::MessageEnd:
            // The root id can be compared only here, because the header comes before the object it
            // names.
            if (!object) in.fail("the stream holds no object");
            else if (objectId != root)
                in.fail("the header's root id " + std::to_string(root) +
                        " names no object: the stream's object is " + std::to_string(objectId));
            else return object;
            break;
        default:
            in.fail("unknown record type " + std::to_string(type));
        }
    }
    error = in.error();
    return std::nullopt;
}

}  // namespace game
