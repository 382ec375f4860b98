#include "engine/core/Log.h"

#include "engine/core/Excerpt.h"

#include <algorithm>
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

bool quiet() {
    static const bool value = [] {
        const char* v = std::getenv("CALLEJON_QUIET_LOG");
        return v != nullptr && v[0] != '\0' && v[0] != '0';
    }();
    return value;
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

/// The printed side of the log: collapses runs of one line within the repeat window.
struct LogPrinter {
    std::function<double()> clock = steadySeconds;
    std::string last;
    bool hasLast = false;
    double windowStart = 0;
    int repeats = 0;

    ~LogPrinter() { flush(); }

    void write(std::string_view line) {
        const double now = clock();
        if (hasLast && line == last && now - windowStart < kRepeatWindow) {
            ++repeats;
            return;
        }
        flush();
        last.assign(line);
        hasLast = true;
        windowStart = now;
        emit(line);
    }

    void flush() {
        if (repeats == 0) return;
        const std::string summary = last + " (repeated " + std::to_string(repeats) + (repeats == 1 ? " more time)" : " more times)");
        repeats = 0;
        emit(summary);
    }

    static void emit(std::string_view line) {
        if (!quiet()) {
            // Whatever a line holds, it stays one line and never drives the terminal.
            const std::string shown = printable(line);
            std::fprintf(stderr, "%.*s\n", static_cast<int>(shown.size()), shown.data());
        }
        for (LogCapture* c : captures())
            if (c->sees_ == LogCapture::Sees::Printed) c->lines_.emplace_back(line);
    }
};

namespace {
LogPrinter& printer() {
    static LogPrinter p;
    return p;
}
} // namespace

void debugLog(std::string_view line) {
    for (LogCapture* c : captures())
        if (c->sees_ == LogCapture::Sees::Written) c->lines_.emplace_back(line);
    printer().write(line);
}

void flushDebugLog() { printer().flush(); }

void setDebugLogClock(std::function<double()> clock) {
    LogPrinter& p = printer();
    p.flush();
    p.hasLast = false;
    p.clock = clock ? std::move(clock) : std::function<double()>(steadySeconds);
}

LogCapture::LogCapture(Sees sees) : sees_(sees) { captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

int LogCapture::count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

} // namespace engine
