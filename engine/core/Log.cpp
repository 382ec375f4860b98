#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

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

} // namespace

void debugLog(std::string_view line) {
    if (!quiet()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    for (LogCapture* c : captures()) c->lines_.emplace_back(line);
}

LogCapture::LogCapture() { captures().push_back(this); }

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
