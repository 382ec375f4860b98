/*
 * Routes each log line to the registered captures first and then, unless one of them takes it, to
 * a single printer that folds repeats and writes to standard error. Captures put themselves in a
 * shared list for their lifetime; the printer remembers the last line, its level and when its
 * window began. The level threshold is applied last, in emit, so captures and folding work the
 * same whatever the setting.
 */
#include "engine/core/Log.h"

#include "engine/core/Excerpt.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

constexpr double kRepeatWindow = 1.0;  // seconds

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A bad value is said once, straight to standard error: the log is not set up yet.
void badVariable(const char* name, const char* value, const char* meaning) {
    std::fprintf(stderr, "%s: '%.40s' is not %s; ignored\n", name, value, meaning);
}

LogLevel levelFromEnvironment() {
    if (const char* quiet = std::getenv("CALLEJON_QUIET_LOG")) {
        const auto on = parseSwitch(quiet);
        if (!on) badVariable("CALLEJON_QUIET_LOG", quiet, "1 or 0");
        // A switch that is off or unreadable falls through to the next variable:
        // CALLEJON_QUIET_LOG=0 with CALLEJON_LOG=debug gives Debug.
        if (on.value_or(false)) return LogLevel::Error;
    }
    if (const char* name = std::getenv("CALLEJON_LOG"); name && *name) {
        if (const auto level = parseLogLevel(name)) return *level;
        badVariable("CALLEJON_LOG", name, "debug, warning or error");
    }
    return LogLevel::Warning;
}

std::optional<LogLevel>& chosenLevel() {
    static std::optional<LogLevel> level;
    return level;
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::optional<LogLevel> parseLogLevel(std::string_view name) {
    const std::string n = lowered(name);
    if (n == "debug") return LogLevel::Debug;
    if (n == "warning" || n == "warnings") return LogLevel::Warning;
    if (n == "error" || n == "errors") return LogLevel::Error;
    return std::nullopt;
}

std::optional<bool> parseSwitch(std::string_view value) {
    const std::string v = lowered(value);
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v.empty() || v == "0" || v == "false" || v == "no" || v == "off") return false;
    return std::nullopt;
}

void setLogLevel(LogLevel lowest) { chosenLevel() = lowest; }

LogLevel logLevel() {
    std::optional<LogLevel>& level = chosenLevel();
    // The environment is read at most once, on first need, so a bad value is reported once. A
    // setLogLevel call before that keeps it from being read at all.
    if (!level) level = levelFromEnvironment();
    return *level;
}

/// The printed side of the log: collapses runs of one line within the repeat window.
struct LogPrinter {
    std::function<double()> clock = steadySeconds;
    std::string last;
    LogLevel lastLevel = LogLevel::Debug;
    bool hasLast = false;
    double windowStart = 0;
    int repeats = 0;

    ~LogPrinter() { flush(); }

    void write(LogLevel level, std::string_view line) {
        const double now = clock();
        // The window runs from the moment the line was printed, and repeats do not extend it. For
        // one line at 0, 0.4, 0.9 and 1.0 seconds, the first is printed, the next two are counted,
        // and the fourth brings out "(repeated 2 more times)" and then the line again.
        if (hasLast && line == last && level == lastLevel && now - windowStart < kRepeatWindow) {
            ++repeats;
            return;
        }
        flush();
        last.assign(line);
        lastLevel = level;
        hasLast = true;
        windowStart = now;
        emit(level, line);
    }

    void flush() {
        // The last line and its window stay in place, so after an explicit flush the same line
        // inside that window is counted from one again, not printed.
        if (repeats == 0) return;
        const std::string summary = last + " (repeated " + std::to_string(repeats) + (repeats == 1 ? " more time)" : " more times)");
        repeats = 0;
        emit(lastLevel, summary);
    }

    static void emit(LogLevel level, std::string_view line) {
        if (level == LogLevel::Error || level >= logLevel()) {
            // Whatever a line holds, it stays one line and never drives the terminal.
            const std::string shown = printable(line);
            std::fprintf(stderr, "%.*s\n", static_cast<int>(shown.size()), shown.data());
        }
        // This stands outside the level test: captures of the printed stream also get lines too
        // low for standard error, and get them raw, not passed through printable.
        for (LogCapture* c : captures())
            if (c->sees_ == LogCapture::Sees::Printed) {
                c->lines_.emplace_back(line);
                c->levels_.push_back(level);
            }
    }
};

namespace {
LogPrinter& printer() {
    static LogPrinter p;
    return p;
}
}  // namespace

void writeLog(LogLevel level, std::string_view line) {
    bool taken = false;
    for (LogCapture* c : captures()) {
        if (c->sees_ == LogCapture::Sees::Printed) continue;
        c->lines_.emplace_back(line);
        c->levels_.push_back(level);
        taken = taken || c->sees_ == LogCapture::Sees::Takes;
    }
    // A taken line skips the printer altogether, so captures of the printed stream miss it too,
    // and errors are no exception.
    if (!taken) printer().write(level, line);
}

void debugLog(std::string_view line) { writeLog(LogLevel::Debug, line); }
void warningLog(std::string_view line) { writeLog(LogLevel::Warning, line); }
void errorLog(std::string_view line) { writeLog(LogLevel::Error, line); }

void flushDebugLog() { printer().flush(); }

void setDebugLogClock(std::function<double()> clock) {
    LogPrinter& p = printer();
    p.flush();
    // Times from two clocks cannot be compared, so the old window is dropped and the next line
    // goes out even if it equals the last one.
    p.hasLast = false;
    p.clock = clock ? std::move(clock) : std::function<double()>(steadySeconds);
}

LogCapture::LogCapture(Sees sees) : sees_(sees) { captures().push_back(this); }

void LogCapture::release() {
    // The lines go straight to the printer, because through writeLog a capture that takes lines
    // would collect its own again.
    for (std::size_t i = 0; i < lines_.size(); ++i) printer().write(levels_[i], lines_[i]);
    clear();
}

LogCapture::~LogCapture() {
    // Captures may end in any order, since each removes itself by address. Lines it took and did
    // not release are lost with it.
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

int LogCapture::count(std::string_view fragment) const {
    // Counts matching lines, not occurrences within them; an empty fragment matches every line.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
