// engine/scene/JsonFile.h — reading the engine's JSON files (scenes, templates, controllers,
// quality levels, settings) so that no file, however broken or hostile, can throw past its
// loader, exhaust the stack or flood the log: every problem becomes one short line.
#pragma once

#include "engine/core/Excerpt.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Limits on what a file may hold. Far above anything a street needs (the shipped one has a
/// few hundred objects, four levels deep, values two levels deep), low enough that a file
/// cannot make a frame take seconds, hold gigabytes or nest past what the stack takes.
namespace limits {
inline constexpr std::size_t kFileBytes = 8u << 20;  ///< bytes per file: sixty times the biggest shipped scene
inline constexpr int kObjectLevels = 256;            ///< objects inside objects (children)
inline constexpr int kValueLevels = 64;              ///< arrays and records inside one field's value
inline constexpr std::size_t kObjects = 65536;       ///< objects one file builds, its templates' included
inline constexpr int kTemplateLevels = 32;           ///< templates whose check loads further templates
/// Nesting of any JSON value in a file: two JSON levels per object level, one field's value,
/// and the few levels of the file's own frame.
inline constexpr int kJsonLevels = 2 * kObjectLevels + kValueLevels + 8;
}  // namespace limits

/// A JSON value as a message shows it: scalars as written (texts cut short), arrays and
/// objects by their size only. Costs the same for a huge or deeply nested value.
std::string shortDump(const nlohmann::json& value);

/// How deeply `value` nests (a scalar is 0, [1] is 1), counted without recursion; counting
/// stops once it passes `limit`, so the result is at most limit + 1.
int nestingDepth(const nlohmann::json& value, int limit);

/// Reads a whole file of at most limits::kFileBytes; false with `error` one line starting
/// with `shown` when it is missing, a folder, a FIFO or device, unreadable or too big.
bool readTextFile(const std::filesystem::path& file, const std::string& shown, std::string& text, std::string& error);

/// Reads and parses one JSON file (comments allowed). On failure returns false with `error`
/// one line starting with `shown`: missing, a folder, unreadable, too big, not JSON, a number
/// no double holds, or nested deeper than limits::kJsonLevels.
bool readJsonFile(const std::filesystem::path& file, const std::string& shown, nlohmann::json& out, std::string& error);

/// The same for text already in memory.
bool parseJsonText(std::string_view text, const std::string& shown, nlohmann::json& out, std::string& error);

/// Whether a JSON number fits a 32-bit signed integer (false for reals and for numbers beyond it).
bool isInt32(const nlohmann::json& value);
/// Whether a JSON number is finite and within a float's range, so that it converts without
/// turning into infinity.
bool isFiniteFloat(const nlohmann::json& value);

}  // namespace engine
