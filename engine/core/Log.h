// engine/core/Log.h — the debug log: plain lines to standard error, and a sink tests can read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line to the debug log. There are no levels: the line says what it is.
void debugLog(std::string_view line);

/// While alive, keeps a copy of every debug-log line. Captures nest; each sees the lines
/// written during its own lifetime. Set CALLEJON_QUIET_LOG=1 to keep stderr quiet.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void debugLog(std::string_view line);
    std::vector<std::string> lines_;
};

} // namespace engine
