// engine/core/Log.h — the debug log: plain lines to standard error, and a sink tests can read.
//
// What is printed is kept readable: a line identical to the one just printed, coming again
// within a second of it, is not printed again but counted; the count goes out as one line
// ("<line> (repeated N more times)") when a different line comes, when the same line comes
// after the second is over, or when the program ends. The first line is always printed at
// once, so nothing is delayed. Captures see every line as written, uncollapsed, unless made
// to see the printed stream.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line to the debug log. There are no levels: the line says what it is.
void debugLog(std::string_view line);

/// Prints the count of a pending run of repeats now (also done at exit).
void flushDebugLog();

/// Seconds on a steady clock; the log's repeat window is measured with it. Tests put in their
/// own; an empty function puts back the real clock.
void setDebugLogClock(std::function<double()> clock);

/// While alive, keeps a copy of every debug-log line. Captures nest; each sees the lines
/// written during its own lifetime. Set CALLEJON_QUIET_LOG=1 to keep stderr quiet.
class LogCapture {
public:
    enum class Sees { Written, Printed };
    explicit LogCapture(Sees sees = Sees::Written);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void debugLog(std::string_view line);
    friend struct LogPrinter;
    Sees sees_;
    std::vector<std::string> lines_;
};

} // namespace engine
