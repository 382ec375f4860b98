/*
 * Turns parsed JSON into the engine's typed fields, writing straight into the memory that a
 * FieldType or RecordType describes. decodeRecord looks up the keys of an object and hands their
 * values to decodeField, which switches on the field's kind; arrays and nested records lead back
 * into decodeField, so the functions recurse together. Objects and assets are reached through the
 * DecodeContext, passed down unchanged. Decoding stops at the first bad value, and each level on
 * the way out prefixes where it was, as in "field 'Stops': element 2: expected ...". Fields set
 * before the failure keep their new values.
 */
#include "engine/scene/FieldDecoder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Assets.h"
#include "engine/scene/JsonFile.h"

#include <cctype>
#include <limits>

namespace engine {
namespace {

using nlohmann::json;

// The result is false in every case, so a caller can set the message and leave in one return
// statement.
bool fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

// Accepts an array of minCount to maxCount numbers that fit a float; out must have room for
// maxCount. Elements are stored as they pass, so after a bad one the earlier ones are already
// overwritten, while a wrong length leaves out untouched.
bool readFloats(const json& v, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!isFiniteFloat(v[i])) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

/// "#rrggbb" or "#rrggbbaa" in hex digits, or [r, g, b] / [r, g, b, a] from 0 to 1.
bool decodeColor(const json& v, Vec4& out) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        std::uint32_t bits = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            // The cctype functions need a value in unsigned char's range, and a plain char holding
            // a non-ASCII byte may be negative.
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (!std::isxdigit(c)) return false;
            bits = (bits << 4) | static_cast<std::uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        // Six digits get an opaque alpha, so both forms share one layout, red in the top byte and
        // alpha in the lowest. "#ff8000" becomes 0xff8000ff, and the loop yields 1, 128/255 (about
        // 0.5), 0 and 1.
        if (s.size() == 7) bits = (bits << 8) | 0xff;
        for (int i = 0; i < 4; ++i) out[i] = static_cast<float>((bits >> (24 - 8 * i)) & 0xff) / 255.0f;
        return true;
    }
    // Read into a local first, so out keeps its old colour when a component is malformed or out of
    // range.
    Vec4 read{1};
    if (!readFloats(v, 3, 4, &read[0])) return false;
    for (int i = 0; i < 4; ++i)
        if (read[i] < 0 || read[i] > 1) return false;
    out = read;
    return true;
}

bool decodeReference(const FieldType& type, void* slot, const json& value, const DecodeContext& ctx, std::string& error) {
    if (value.is_null()) return type.bindObject(slot, nullptr);
    if (!value.is_string()) return fail(error, "expected a path to an object, got " + shortDump(value));
    const std::string path = value.get<std::string>();
    // Calling an empty std::function would throw, so a context without a resolver ends in the same
    // message as an unknown path.
    GameObject* target = ctx.resolvePath ? ctx.resolvePath(path) : nullptr;
    if (!target) return fail(error, "no object at '" + excerpt(path, 80) + "'");
    // A path can resolve and still fail here, when the object found lacks what the field's type
    // asks for.
    if (!type.bindObject(slot, target)) return fail(error, "'" + excerpt(path, 80) + "' has no " + type.typeName);
    return true;
}

bool decodeAsset(const FieldType& type, void* slot, const json& value, const DecodeContext& ctx, std::string& error) {
    if (value.is_null()) {
        type.setAsset(slot, nullptr);
        return true;
    }
    if (!value.is_string()) return fail(error, "expected a path to a " + type.typeName + ", got " + shortDump(value));
    // Tested after null, so clearing an asset field works even in a context without assets.
    if (!ctx.assets) return fail(error, "no assets to load a " + type.typeName + " from");
    std::string why;
    auto asset = ctx.assets->load(type.assetKind, value.get<std::string>(), why);
    if (!asset) return fail(error, why);
    type.setAsset(slot, std::move(asset));
    return true;
}

bool decodeArray(const FieldType& type, void* slot, const json& value, const DecodeContext& ctx, std::string& error) {
    if (!value.is_array()) return fail(error, "expected an array, got " + shortDump(value));
    // Sized before any element is decoded, since elements are written in place. After a failure
    // the array keeps the new length, with the elements past the bad one not decoded.
    type.resize(slot, value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string why;
        if (!decodeField(*type.element, type.at(slot, i), value[i], ctx, why))
            return fail(error, "element " + std::to_string(i) + ": " + why);
    }
    return true;
}

}  // namespace

bool decodeField(const FieldType& type, void* slot, const json& value, const DecodeContext& ctx, std::string& error) {
    const auto wrong = [&] { return fail(error, "expected " + type.typeName + ", got " + shortDump(value)); };
    switch (type.kind) {
    case FieldKind::Int:
        // The JSON library stores 3.0 as a real, so it is refused here; 3000000000 is an integer
        // and gets the range message below.
        if (!value.is_number_integer()) return wrong();
        if (!isInt32(value)) return fail(error, "expected int, got " + shortDump(value) + ", outside the 32-bit range");
        *static_cast<std::int32_t*>(slot) = value.get<std::int32_t>();
        return true;
    case FieldKind::Real:
        // Integers pass too, so 2 serves as well as 2.0. 1e39 is a number but beyond a float, and
        // gets its own message.
        if (!value.is_number()) return wrong();
        if (!isFiniteFloat(value)) return fail(error, "expected " + type.typeName + ", got " + shortDump(value) + ", beyond a real's range");
        *static_cast<float*>(slot) = value.get<float>();
        return true;
    case FieldKind::Bool:
        if (!value.is_boolean()) return wrong();
        *static_cast<bool*>(slot) = value.get<bool>();
        return true;
    case FieldKind::Text:
        if (!value.is_string()) return wrong();
        *static_cast<std::string*>(slot) = value.get<std::string>();
        return true;
    case FieldKind::Vector:
        if (!readFloats(value, 3, 3, &(*static_cast<Vec3*>(slot))[0])) return wrong();
        return true;
    case FieldKind::Color:
        if (!decodeColor(value, *static_cast<Vec4*>(slot))) return wrong();
        return true;
    case FieldKind::Array: return decodeArray(type, slot, value, ctx, error);
    case FieldKind::Record:
        if (!value.is_object()) return wrong();
        return decodeRecord(*type.record, slot, value, ctx, error);
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef: return decodeReference(type, slot, value, ctx, error);
    case FieldKind::Asset: return decodeAsset(type, slot, value, ctx, error);
    }
    // Reached only by a kind outside the cases above, since each of them returns.
    return wrong();
}

bool decodeRecord(const RecordType& record, void* owner, const json& object, const DecodeContext& ctx, std::string& error,
                  std::string_view skip) {
    // The library keeps an object's keys sorted by default, so fields are set in key order, not
    // file order, and of two bad fields the first by key is reported. Fields the object leaves out
    // are not touched.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!skip.empty() && it.key() == skip) continue;
        const FieldInfo* field = record.find(it.key());
        if (!field) return fail(error, "field '" + excerpt(it.key()) + "': " + record.name + " has no such field");
        // decodeField recurses with the nesting of the value, so the depth is measured first, by a
        // count that does not recurse. 64 levels pass; 65 are refused before the field is written.
        if (nestingDepth(it.value(), limits::kValueLevels) > limits::kValueLevels)
            return fail(error, "field '" + excerpt(it.key()) + "': nested deeper than " + std::to_string(limits::kValueLevels) + " levels");
        std::string why;
        if (!decodeField(*field->type, field->locate(owner), it.value(), ctx, why))
            return fail(error, "field '" + excerpt(it.key()) + "': " + why);
    }
    return true;
}

}  // namespace engine
