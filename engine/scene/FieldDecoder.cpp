#include "engine/scene/FieldDecoder.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"

#include <limits>

namespace engine {
namespace {

using nlohmann::json;

bool fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

bool readFloats(const json& v, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

bool decodeColor(const json& v, Vec4& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        unsigned long bits = 0;
        try {
            bits = std::stoul(s.substr(1), nullptr, 16);
        } catch (...) {
            return false;
        }
        if (s.size() == 7) bits = (bits << 8) | 0xff;
        for (int i = 0; i < 4; ++i) out[i] = static_cast<float>((bits >> (24 - 8 * i)) & 0xff) / 255.0f;
        return true;
    }
    out = Vec4{1};
    return readFloats(v, 3, 4, &out[0]);
}

bool decodeReference(const FieldType& type, void* slot, const json& value, const DecodeContext& ctx, std::string& error) {
    if (value.is_null()) return type.bindObject(slot, nullptr);
    if (!value.is_string()) return fail(error, "expected a path to an object, got " + value.dump());
    const std::string path = value.get<std::string>();
    GameObject* target = ctx.resolvePath ? ctx.resolvePath(path) : nullptr;
    if (!target) return fail(error, "no object at '" + path + "'");
    if (!type.bindObject(slot, target)) return fail(error, "'" + path + "' has no " + type.typeName);
    return true;
}

bool decodeAsset(const FieldType& type, void* slot, const json& value, std::string& error) {
    if (value.is_null()) {
        type.setAsset(slot, nullptr);
        return true;
    }
    if (!value.is_string()) return fail(error, "expected a path to a " + type.typeName + ", got " + value.dump());
    std::string why;
    auto asset = Assets::instance().load(type.assetKind, value.get<std::string>(), why);
    if (!asset) return fail(error, why);
    type.setAsset(slot, std::move(asset));
    return true;
}

bool decodeArray(const FieldType& type, void* slot, const json& value, const DecodeContext& ctx, std::string& error) {
    if (!value.is_array()) return fail(error, "expected an array, got " + value.dump());
    type.resize(slot, value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string why;
        if (!decodeField(*type.element, type.at(slot, i), value[i], ctx, why))
            return fail(error, "element " + std::to_string(i) + ": " + why);
    }
    return true;
}

} // namespace

bool decodeField(const FieldType& type, void* slot, const json& value, const DecodeContext& ctx, std::string& error) {
    const auto wrong = [&] { return fail(error, "expected " + type.typeName + ", got " + value.dump()); };
    switch (type.kind) {
    case FieldKind::Int: {
        if (!value.is_number_integer()) return wrong();
        const auto v = value.get<long long>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return wrong();
        *static_cast<std::int32_t*>(slot) = static_cast<std::int32_t>(v);
        return true;
    }
    case FieldKind::Real:
        if (!value.is_number()) return wrong();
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
    case FieldKind::Asset: return decodeAsset(type, slot, value, error);
    }
    return wrong();
}

bool decodeRecord(const RecordType& record, void* owner, const json& object, const DecodeContext& ctx, std::string& error,
                  std::string_view skip) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!skip.empty() && it.key() == skip) continue;
        const FieldInfo* field = record.find(it.key());
        if (!field) return fail(error, "field '" + it.key() + "': " + record.name + " has no such field");
        std::string why;
        if (!decodeField(*field->type, field->locate(owner), it.value(), ctx, why))
            return fail(error, "field '" + it.key() + "': " + why);
    }
    return true;
}

} // namespace engine
