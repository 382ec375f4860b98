/*
 * Turns a run's input into lines of text and back. Writing goes header, frames, end line, and the
 * same three pieces serve a recorder that builds its text while the run goes on. Reading goes the
 * other way: load fetches the file within its size limit, read takes its lines from Reader, and
 * each line is cut into tokens that the item parsers walk with a shared index. The first thing
 * that does not parse ends the reading with one error line and no recording, so a caller gets a
 * whole run or nothing.
 */
#include "engine/input/InputRecording.h"

#include "engine/core/Excerpt.h"
#include "engine/core/NumberText.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace engine {
namespace {

// A name stays one token on its line: space, '%' and control characters go as %XX.
std::string escape(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up are negative; unsigned, they stay clear of the
        // control range and index kHex correctly. They pass through unchanged, so UTF-8 names stay
        // as they are.
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || c == '%' || u < 0x20 || u == 0x7f) {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes escape, taking hex digits of either case. An empty token, such as two spaces in a row
// leave, is refused rather than read as a name without letters.
std::optional<std::string> unescape(std::string_view token) {
    std::string out;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] != '%') {
            out += token[i];
            continue;
        }
        // Both digits must be inside the token: in "a%2" the '%' is at 1 and the size is 3, so 1 +
        // 2 >= 3 refuses it.
        if (i + 2 >= token.size()) return std::nullopt;
        const int high = hexDigit(token[i + 1]), low = hexDigit(token[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%20" gives 2 * 16 + 0 = 32, a space. The index then skips the two digits, and the
        // loop's own step passes the last of them.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::string real(float v) {
    // The longest finite text, such as "-1.17549435e-38", takes 15 characters, so the buffer
    // cannot cut a value short.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    return buffer;
}

// Every real of a recording is finite: an "inf" or "nan" frame would poison the clock.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    // Parsed into a local, so `out` keeps its old value when the text is refused.
    T v{};
    if (!readNumber(text, v)) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return false;
    }
    out = v;
    return true;
}

// Gives at least one token, an empty one for an empty line, so callers may read t[0] unchecked.
// Double or trailing spaces give empty tokens too: "a  b" becomes "a", "", "b". The views point
// into `line`, which must stay unchanged while they are used.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        out.push_back(line.substr(start, end - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return out;
}

constexpr std::size_t kLongestLine = InputRecording::kLongestLine;
constexpr std::size_t kLargestFile = InputRecording::kLargestFile;

// A frame's items as written, in the order a replay applies them: the pause, the strokes, then
// what game code reads.
std::vector<std::string> frameItems(const RecordedFrame& f) {
    std::vector<std::string> items;
    // Three cases: unset writes nothing, while true and false write "pause 1" and "pause 0".
    // Testing the value alone would lose the return to the foreground.
    if (f.paused) items.push_back(std::string("pause ") + (*f.paused ? "1" : "0"));
    for (const PointerStroke& s : f.strokes) {
        const char* kind = s.kind == PointerStroke::Kind::Down ? "down" : s.kind == PointerStroke::Kind::Move ? "move"
                                                                                                              : "up";
        items.push_back(std::string(kind) + ' ' + std::to_string(s.pointer) + ' ' + real(s.at.x) + ' ' + real(s.at.y));
    }
    for (const auto& [name, value] : f.readings.axes) items.push_back("axis " + escape(name) + ' ' + real(value));
    for (const auto& name : f.readings.held) items.push_back("held " + escape(name));
    for (const auto& name : f.readings.pressed) items.push_back("press " + escape(name));
    for (const auto& name : f.readings.keys) items.push_back("key " + escape(name));
    return items;
}

// A frame with more items than a line holds (a burst of touches queued behind a slow load)
// goes on over "more" lines, so no line is longer than a replay reads.
void appendFrame(std::string& out, std::size_t index, const RecordedFrame& f) {
    std::string line = "frame " + std::to_string(index) + ' ' + real(f.seconds);
    for (const std::string& item : frameItems(f)) {
        // The 1 is the space before the item. Items are not split, so one longer than the limit
        // still makes an overlong line; InputRecorder::add measures the lines before it keeps
        // them.
        if (line.size() + 1 + item.size() > kLongestLine) {
            out += line + '\n';
            line = "more";
        }
        line += ' ';
        line += item;
    }
    out += line + '\n';
}

/// Reads the lines of one file in order, numbering them for the error line.
class Reader {
public:
    // Keeps references only: the stream and the error string must outlive the reader.
    Reader(std::istream& in, std::string& error) : in_(in), error_(error) {}

    /// The next line that is not a comment; false at the end of the file.
    bool next(std::string& line) {
        while (bounded(line)) {
            // Comment lines are counted too, so the number in an error matches what an editor
            // shows.
            ++number_;
            // Lets a file with CRLF line ends read the same. No name loses a character by it,
            // since escape writes a carriage return as %0D.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.starts_with('#')) return true;
        }
        return false;
    }
    // Returns false so that a caller can report and leave in one statement. After an overlong line
    // its own message replaces `what`, because next also returned false there and the caller took
    // it for the end of the file.
    bool fail(const std::string& what) {
        error_ = "line " + std::to_string(number_) + ": " +
                 (longLine_ ? "longer than " + std::to_string(kLongestLine) + " bytes; no recording writes such lines" : what);
        return false;
    }
    int number() const { return number_; }

private:
    // One line, but never more than kLongestLine bytes of it in memory: a file of one endless
    // line ends the reading there.
    bool bounded(std::string& line) {
        line.clear();
        for (int c = in_.get(); c != std::char_traits<char>::eof(); c = in_.get()) {
            if (c == '\n') return true;
            // Tested before the byte is added: a line of exactly 65536 bytes still passes if its
            // newline comes next, and any other byte ends the reading. The line is counted here
            // because next does not get to count it.
            if (line.size() == kLongestLine) {
                ++number_;
                longLine_ = true;
                return false;
            }
            line.push_back(static_cast<char>(c));
        }
        // A last line without a newline still counts as a line; with nothing read, this is the end
        // of the file.
        return !line.empty();
    }

    std::istream& in_;
    std::string& error_;
    int number_ = 0;
    bool longLine_ = false;
};

/// `down|move|up POINTER X Y`; the caller has checked that the three values are there.
bool readStroke(const std::vector<std::string_view>& t, std::size_t& i, PointerStroke::Kind kind, RecordedFrame& f) {
    PointerStroke s;
    s.kind = kind;
    if (!parseNumber(t[i + 1], s.pointer) || !parseNumber(t[i + 2], s.at.x) || !parseNumber(t[i + 3], s.at.y)) return false;
    f.strokes.push_back(s);
    // Steps over the kind and its three values, to the next item's word.
    i += 4;
    return true;
}

// Checks for itself that a name follows, unlike readStroke. A name given twice in a frame is kept
// once, as `into` is a set.
bool readName(const std::vector<std::string_view>& t, std::size_t& i, std::set<std::string, std::less<>>& into) {
    if (i + 1 >= t.size()) return false;
    auto name = unescape(t[i + 1]);
    if (!name) return false;
    into.insert(*name);
    i += 2;
    return true;
}

/// The items from token `i` on: after "frame N SECONDS", or after "more".
bool readItems(const std::vector<std::string_view>& t, std::size_t i, RecordedFrame& f) {
    while (i < t.size()) {
        const std::string_view item = t[i];
        // Stays false for a word that matches no item, so an unknown item or the empty token of a
        // trailing space refuses the line.
        bool ok = false;
        if (item == "down" || item == "move" || item == "up") {
            const auto kind = item == "down" ? PointerStroke::Kind::Down : item == "move" ? PointerStroke::Kind::Move
                                                                                          : PointerStroke::Kind::Up;
            // The last value sits at i + 3, so that index must exist before readStroke looks at
            // the tokens.
            ok = i + 3 < t.size() && readStroke(t, i, kind, f);
        } else if (item == "axis") {
            float v = 0;
            auto name = i + 2 < t.size() ? unescape(t[i + 1]) : std::nullopt;
            // The order matters: the value's token is read only once a name was found, which also
            // proves that the token exists. Values beyond the stick's range of -1 to 1 are
            // refused.
            ok = name && parseNumber(t[i + 2], v) && v >= -1 && v <= 1;
            if (ok) f.readings.axes[*name] = v;
            // Moves on even after a refusal, which does no harm because the check below ends the
            // loop.
            i += 3;
        } else if (item == "held") ok = readName(t, i, f.readings.held);
        else if (item == "press") ok = readName(t, i, f.readings.pressed);
        else if (item == "key") ok = readName(t, i, f.readings.keys);
        else if (item == "pause") {
            ok = i + 1 < t.size() && (t[i + 1] == "0" || t[i + 1] == "1");
            if (ok) f.paused = t[i + 1] == "1";
            i += 2;
        }
        if (!ok) return false;
    }
    return true;
}

// Upper case digits are refused, so a hash has a single spelling and can be compared as text.
bool isHash(std::string_view h) {
    if (h.size() != 16) return false;
    for (char c : h)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The lines must come in this fixed order. In each condition the next line is read before it is
// split, and the token count is checked before a token is used.
bool readHeader(Reader& r, InputRecording& rec) {
    std::string line;
    if (!r.next(line)) return r.fail("empty file; not an input recording");
    auto t = tokens(line);
    int version = 0;
    if (t.size() != 2 || t[0] != InputRecording::kMagic || !parseNumber(t[1], version))
        return r.fail(std::string("not an input recording (the first line must be '") + InputRecording::kMagic + " " +
                      std::to_string(InputRecording::kVersion) + "')");
    // Checked apart from the magic word, so a recording of another version is told from a file
    // that is no recording.
    if (version != InputRecording::kVersion)
        return r.fail("input recording version " + std::to_string(version) + " is not known; this build reads version " +
                      std::to_string(InputRecording::kVersion));
    if (!r.next(line) || (t = tokens(line)).size() != 2 || t[0] != "seed" || !parseNumber(t[1], rec.seed))
        return r.fail("expected 'seed N'");
    std::optional<std::string> scene;
    if (!r.next(line) || (t = tokens(line)).size() != 2 || t[0] != "scene" || !(scene = unescape(t[1])))
        return r.fail("expected 'scene NAME'");
    rec.scene = *scene;
    if (!r.next(line) || (t = tokens(line)).size() != 3 || t[0] != "screen" || !parseNumber(t[1], rec.screenWidth) ||
        !parseNumber(t[2], rec.screenHeight) || rec.screenWidth <= 0 || rec.screenHeight <= 0)
        return r.fail("expected 'screen WIDTH HEIGHT'");
    return true;
}

}  // namespace

// `finalHash` must be set by now: read refuses an end line whose hash is not 16 lower case hex
// digits.
void InputRecording::write(std::ostream& out) const {
    out << headerText();
    for (std::size_t i = 0; i < frames.size(); ++i) out << frameLine(i, frames[i]);
    out << endLine(frames.size(), finalHash);
}

std::string InputRecording::headerText() const {
    std::ostringstream out;
    out << kMagic << ' ' << kVersion << '\n';
    out << "seed " << seed << '\n';
    out << "scene " << escape(scene) << '\n';
    out << "screen " << screenWidth << ' ' << screenHeight << '\n';
    return std::move(out).str();
}

std::string InputRecording::frameLine(std::size_t index, const RecordedFrame& frame) {
    std::string out;
    appendFrame(out, index, frame);
    return out;
}

std::string InputRecording::endLine(std::size_t frames, const std::string& hash) {
    return "end " + std::to_string(frames) + ' ' + hash + '\n';
}

bool InputRecording::save(const std::string& path, std::string& error) const {
    std::ostringstream out;
    write(out);
    return saveText(path, std::move(out).str(), error);
}

bool InputRecording::saveText(const std::string& path, const std::string& text, std::string& error) {
    // The finished recording is renamed over `path`: never over a device, a FIFO or a folder.
    std::error_code kindError;
    // The status of the path itself, without following a link, so a symbolic link is refused even
    // if it leads to a regular file. A status that cannot be read matches neither kind and is
    // refused as well.
    const auto kind = std::filesystem::symlink_status(path, kindError).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
        error = "refused: " + excerpt(path) + " exists and is not a regular file; the recording is not written";
        return false;
    }
    // A temporary of its own beside the file, created exclusively, then renamed over it.
    std::string why;
    if (!replaceFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, why)) {
        error = "cannot write the recording " + excerpt(path) + " (" + why + ")";
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::read(std::istream& in, std::string& error) {
    InputRecording rec;
    Reader r(in, error);
    if (!readHeader(r, rec)) return std::nullopt;
    std::string line;
    while (r.next(line)) {
        const auto t = tokens(line);
        if (t[0] == "end") {
            std::size_t count = 0;
            if (t.size() != 3 || !parseNumber(t[1], count) || !isHash(t[2])) {
                r.fail("expected 'end FRAMES HASH'");
                return std::nullopt;
            }
            // Catches frames lost from the tail, which the numbering check below cannot notice.
            if (count != rec.frames.size()) {
                r.fail("the end line counts " + std::to_string(count) + " frames, the file has " + std::to_string(rec.frames.size()));
                return std::nullopt;
            }
            // Copied before the next read, which overwrites the line that `t` points into.
            rec.finalHash = std::string(t[2]);
            if (r.next(line)) {
                r.fail("text after the end line");
                return std::nullopt;
            }
            return rec;
        }
        if (t[0] == "more") {
            // The items join the latest frame, starting right after the word "more".
            if (rec.frames.empty() || !readItems(t, 1, rec.frames.back())) {
                r.fail(rec.frames.empty() ? "a 'more' line before any frame" : "frame " + std::to_string(rec.frames.size() - 1) + " has a damaged item");
                return std::nullopt;
            }
            continue;
        }
        std::size_t index = 0;
        RecordedFrame f;
        if (t[0] != "frame" || t.size() < 3 || !parseNumber(t[1], index) || !parseNumber(t[2], f.seconds) || f.seconds < 0) {
            r.fail("expected 'frame N SECONDS ...' or 'end'");
            return std::nullopt;
        }
        // Frames are numbered without gaps: with frames 0 and 1 read, only "frame 2" fits here, so
        // a missing, repeated or swapped line is noticed.
        if (index != rec.frames.size()) {
            r.fail("frame " + std::to_string(index) + " where frame " + std::to_string(rec.frames.size()) + " was due; the file is out of order");
            return std::nullopt;
        }
        if (!readItems(t, 3, f)) {
            r.fail("frame " + std::to_string(index) + " has a damaged item");
            return std::nullopt;
        }
        rec.frames.push_back(std::move(f));
    }
    // An overlong line also ends the loop; fail then gives that reason instead of this one.
    r.fail("the file ends before its end line; it was cut short");
    return std::nullopt;
}

std::optional<InputRecording> InputRecording::load(const std::string& path, std::string& error) {
    std::string text;
    std::string why;
    if (const FileRefusal refusal = readRegularFile(path, kLargestFile, text, why); refusal != FileRefusal::None) {
        error = refusal == FileRefusal::TooLarge
                    ? "the recording " + excerpt(path) + " is larger than " + std::to_string(kLargestFile >> 20) + " MB"
                    : "cannot open the recording " + excerpt(path) + " (" + why + ")";
        return std::nullopt;
    }
    std::istringstream in(std::move(text));
    auto rec = read(in, error);
    // read has already set the line and the reason; the path goes in front of them.
    if (!rec) error = excerpt(path, 200) + ": " + error;
    return rec;
}

}  // namespace engine
