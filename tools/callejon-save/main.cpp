// callejon-save — shows what a saved file holds, or writes one, for players and testers
// who want to look into or mend their saves.
//
//   callejon-save show FILE
//   callejon-save write FILE RECORD Name=value ...
//
// RECORD is DataGame, Compra, DataControles, DataAvance or DataSonido; members not given are 0
// or false.

#include "engine/platform/AtomicFile.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedRecords.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

using namespace game;

namespace {

// Built on each call because the record names come from savedRecordNames(), which keeps the list
// the same as the one in the "unknown record" message. It goes to stdout for --help and to stderr
// after a mistake.
std::string usage() {
    return "usage: callejon-save show FILE\n"
           "       callejon-save write FILE RECORD Name=value ...\n"
           "RECORD is " +
           savedRecordNames() + "; members not given are 0 or false.\n";
}

// Returns the exit code, so a caller can report and leave in one statement. 1 means the file or
// its values failed; main returns 2 for a wrong command line.
int fail(const std::string& line) {
    std::cerr << "callejon-save: " << line << '\n';
    return 1;
}

std::string text(std::int32_t v) { return std::to_string(v); }
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(float v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

// A whole number or a real, all of `s` and nothing else.
template <class Number>
bool parse(std::string_view s, Number& out) {
    // Both tests are needed: "12x" converts without an error but stops at the 'x', while a number
    // out of range is consumed whole and reported in `ec`.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}
// Chosen over the template for bool members, for which from_chars has no usable overload. Other
// spellings, such as "True", are refused.
bool parse(std::string_view s, bool& out) {
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
}

// Completes the "wants ..." message of write, so it must describe what the matching parse accepts.
const char* expectedText(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Boolean: return "true or false";
    case PrimitiveType::Int32: return "a whole number from -2147483648 to 2147483647";
    case PrimitiveType::Single: return "a number";
    }
    return "a value";
}

template <class R>
std::string memberList() {
    std::string list;
    for (const Field<R>& f : RecordLayout<R>::fields)
        list += (list.empty() ? "" : ", ") + std::string(f.name);
    return list;
}

// Works in two steps: the stream is first read as a generic object, then its class name picks the
// record type R to decode it into. Nothing is printed to stdout until the decoding has succeeded.
int show(const char* file) {
    const Decoded<NrbfObject> stream = readSavedStream(file);
    if (!stream.value) return fail(std::string(file) + ": " + stream.error);

    // The callback returns nothing, so its failure comes out through this variable; `known` tells
    // only whether the class name matched a record.
    int status = 0;
    const std::string& className = stream.value->className;
    const bool known = withRecordNamed(className, [&]<class R>(std::type_identity<R>) {
        const Decoded<R> record = decodeRecord<R>(*stream.value);
        if (!record.value) {
            status = fail(std::string(file) + ": " + record.error);
            return;
        }
        std::cout << RecordLayout<R>::className << '\n';
        for (const Field<R>& f : RecordLayout<R>::fields)
            std::visit([&](auto member) {
                // `member` is a pointer to a member of R, and its type picks the text() overload.
                // A new kind of member needs a text(), a parse() and an expectedText() entry.
                std::cout << f.name << " = " << text(*record.value.*member) << '\n';
            },
                       f.member);
    });
    if (!known)
        return fail(std::string(file) + ": it holds a " + shownName(className) +
                    ", which is no saved record of the game");
    return status;
}

// Checks every assignment before touching the file, so a mistake in the last one leaves the file
// as it was.
template <class R>
int write(const char* file, int count, char** assignments) {
    // Starts from zeros, not from what the file holds: rewriting a save with one member given
    // resets the others.
    R record{};
    std::set<std::string_view> given;
    for (int i = 0; i < count; ++i) {
        const std::string_view arg = assignments[i];
        const std::size_t eq = arg.find('=');
        // Without an '=' this is the whole argument, as substr clamps npos; the test on `eq` below
        // then refuses it before the value is cut out.
        const std::string_view name = arg.substr(0, eq);
        const auto& fields = RecordLayout<R>::fields;
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field<R>& f) { return f.name == name; });
        if (eq == arg.npos || field == fields.end())
            return fail("\"" + std::string(arg) + "\" is no Name=value of a " +
                        std::string(RecordLayout<R>::className) + " (members: " +
                        memberList<R>() + ")");
        // The set's views point into argv, which outlives it.
        if (!given.insert(name).second) return fail(std::string(name) + " is given twice");
        const std::string_view value = arg.substr(eq + 1);
        // The field's own type picks the parse, so "1" becomes true for a bool member and 1 for a
        // number.
        const bool ok = std::visit([&](auto member) { return parse(value, record.*member); },
                                   field->member);
        if (!ok)
            return fail(std::string(name) + " wants " + expectedText(typeOf(*field)) + ", not \"" +
                        std::string(value) + "\"");
    }
    const std::string error = engine::replaceFile(file, savedBytes(record));
    if (!error.empty()) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h") {
        std::cout << usage();
        return 0;
    }
    if (command == "show" && argc == 3) return show(argv[2]);
    // A record name with no assignments is accepted: the count is then 0 and a record of zeros is
    // written.
    if (command == "write" && argc >= 4) {
        int status = 0;
        // True means that the name matched, not that the write worked; that result is in `status`.
        if (withRecordNamed(argv[3], [&]<class R>(std::type_identity<R>) {
                status = write<R>(argv[2], argc - 4, argv + 4);
            }))
            return status;
        return fail(std::string("unknown record \"") + argv[3] +
                    "\"; it is " + savedRecordNames());
    }
    if (command.empty()) std::cerr << "callejon-save: a command is needed\n";
    else if (command == "show" || command == "write") std::cerr << "callejon-save: " << command << " takes other arguments\n";
    else std::cerr << "callejon-save: unknown command '" << std::string(command.substr(0, 40)) << "'\n";
    std::cerr << usage();
    return 2;
}
