// engine/core/Log.h — the debug log: plain lines to standard error, and a sink tests can read.
//
// Every line has a level. The game's own prints are debug lines; a warning says something is
// off and the run goes on; an error says what failed. Standard error shows warnings and
// errors by default (`setLogLevel`, CALLEJON_LOG=debug|warning|error); errors are printed
// whatever the setting, so a failure never goes unexplained. CALLEJON_QUIET_LOG=1 (the tests
// set it) leaves only the errors.
//
// What is printed is kept readable: a line identical to the one just printed, coming again
// within a second of it, is not printed again but counted; the count goes out as one line
// ("<line> (repeated N more times)") when a different line comes, when the same line comes
// after the second is over, or when the program ends. The first line is always printed at
// once, so nothing is delayed. Captures see every line as written, uncollapsed and whatever
// the level, unless made to see the collapsed stream.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel {
    Debug,
    Warning,
    Error
};

/// Writes one line at `level`; the three below say it shorter.
void writeLog(LogLevel level, std::string_view line);
/// Writes one debug line: the game's prints, shown on standard error at the debug level.
void debugLog(std::string_view line);
/// Something is off and the run goes on without it (a missing font, a sound that fails).
void warningLog(std::string_view line);
/// Something failed (a scene that cannot be loaded); always reaches standard error.
void errorLog(std::string_view line);

/// The lowest level standard error shows (errors always show). Until set, it comes from the
/// environment: CALLEJON_QUIET_LOG=1 gives Error, else CALLEJON_LOG, else Warning.
void setLogLevel(LogLevel lowest);
LogLevel logLevel();
/// "debug", "warning" or "error" (also "warnings", "errors"); empty for anything else.
std::optional<LogLevel> parseLogLevel(std::string_view name);
/// Whether an environment value means yes: 1, true, yes, on (any case); empty for a value
/// that means neither yes nor no (0, false, no, off and the empty text mean no).
std::optional<bool> parseSwitch(std::string_view value);

/// Prints the count of a pending run of repeats now (also done at exit).
void flushDebugLog();

/// Seconds on a steady clock; the log's repeat window is measured with it. Tests put in their
/// own; an empty function puts back the real clock.
void setDebugLogClock(std::function<double()> clock);

/// While alive, keeps a copy of every log line, whatever its level. Captures nest; each sees
/// the lines written during its own lifetime. A capture that `Takes` the lines keeps them off
/// standard error: its owner says them in a line of its own (the app's "could not be loaded").
class LogCapture {
public:
    enum class Sees {
        Written,
        Printed,
        Takes
    };
    explicit LogCapture(Sees sees = Sees::Written);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() {
        lines_.clear();
        levels_.clear();
    }
    /// A capture that takes its lines lets them go on to standard error after all, each at
    /// its level, and keeps no more.
    void release();

private:
    friend void writeLog(LogLevel level, std::string_view line);
    friend struct LogPrinter;
    Sees sees_;
    std::vector<std::string> lines_;
    std::vector<LogLevel> levels_;
};

}  // namespace engine
