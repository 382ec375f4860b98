// engine/scene/FieldDecoder.h — sets one field from its JSON value, by the field's type.
#pragma once

#include "engine/core/FieldType.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {

class Assets;
class GameObject;

/// How references and assets are found while a file loads.
struct DecodeContext {
    /// The object a path names, or null when nothing is there.
    std::function<GameObject*(const std::string& path)> resolvePath;
    /// Where asset fields are loaded from: the scene's runtime's assets.
    Assets* assets = nullptr;
};

/// Sets the field at `slot` from `value`; on failure returns false and says why in `error`
/// (the caller adds the file, object and field names).
bool decodeField(const FieldType& type, void* slot, const nlohmann::json& value, const DecodeContext& ctx,
                 std::string& error);

/// Sets every field of a record (or a component's own fields) from a JSON object, whose
/// keys must all be known. `skip` names keys that belong to the caller ("type").
bool decodeRecord(const RecordType& record, void* owner, const nlohmann::json& object, const DecodeContext& ctx,
                  std::string& error, std::string_view skip = {});

}  // namespace engine
