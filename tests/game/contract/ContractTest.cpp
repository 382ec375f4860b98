// The contract names: each one in game/contract/Names.h is used by the game's code (as
// namespace::Name) or carried by a shipped scene, template or animation controller (as a JSON
// text), so the file lists what the code and the data really agree on and no dead names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(CALLEJON_SOURCE_ASSETS).parent_path();

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Name {
    std::string qualified;  ///< "msg::Dano1"
    std::string value;      ///< "Dano1"
};

/// Every `inline constexpr std::string_view X = "..."` and `inline const Message<T> X{"..."}`.
std::vector<Name> contractNames() {
    std::vector<Name> names;
    std::istringstream lines(readAll(kSource / "game/contract/Names.h"));
    const std::regex space(R"(^namespace (\w+) \{)");
    const std::regex name(R"((?:std::string_view|Message<[^>]*>)\s+(\w+)\s*(?:=\s*|\{)\"([^\"]*)\")");
    std::string line, current;
    for (std::smatch m; std::getline(lines, line);) {
        if (std::regex_search(line, m, space)) current = m[1];
        else if (std::regex_search(line, m, name)) names.push_back({current + "::" + std::string(m[1]), m[2]});
    }
    return names;
}

std::string filesUnder(const fs::path& folder, std::initializer_list<const char*> extensions, const fs::path& skip = {}) {
    std::string all;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path() == skip) continue;
        for (const char* ext : extensions)
            if (e.path().extension() == ext) all += readAll(e.path());
    }
    return all;
}

// Names whose component is not in the game yet; each leaves this list when its user arrives.
const std::set<std::string> kAwaitingTheirComponent = {
    "tags::Brujula",
    "objects::AdministradorDelNivel",
    "objects::Entrada",
    "objects::Porton01",
    "objects::CloneSuffix",
    "msg::RecibirDinero",
    "msg::Save",
    "msg::SpanwPlayers",
    "msg::instanceImagen",
    "msg::SetStartMenu",
    "msg::Findelamision",
    "msg::Escribir",
    "msg::BuscarObjetivos",
    "msg::Abrir",
    "msg::Destruible",
    "calls::EncontrarPlayer",
    "calls::SetUpdate",
    "calls::Combatir",
    "calls::BuscarPlayer",
    "anim::Esquivar",
};

}  // namespace

TEST(Contract, TheNamesFileIsReadWhole) {
    const auto names = contractNames();
    ASSERT_GT(names.size(), 60u) << "the pattern no longer matches how Names.h declares its names";
    for (const char* expected : {"tags::Player", "msg::Dano1", "calls::Muerto", "anim::Muetro", "input::Joystick"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const Name& n) { return n.qualified == expected; })) << expected;
}

TEST(Contract, EveryNameIsUsedByTheCodeOrCarriedByTheShippedData) {
    const std::string code = filesUnder(kSource / "game", {".cpp", ".h"}, kSource / "game/contract/Names.h");
    const std::string data = filesUnder(kSource / "assets", {".json"});
    for (const Name& n : contractNames()) {
        if (n.value.empty()) ADD_FAILURE() << n.qualified << " is empty";
        const bool used = code.find(n.qualified) != std::string::npos || data.find('"' + n.value + '"') != std::string::npos;
        if (!used && !kAwaitingTheirComponent.contains(n.qualified))
            ADD_FAILURE() << n.qualified << " (\"" << n.value << "\") is used by no code and no shipped file";
    }
}

TEST(Contract, NoNameIsDeclaredTwiceInOneNamespace) {
    std::set<std::string> seen;
    for (const Name& n : contractNames()) EXPECT_TRUE(seen.insert(n.qualified).second) << n.qualified;
}
