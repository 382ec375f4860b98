#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {
namespace {

template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

} // namespace

const char* AppOptions::usage() {
    return "usage: callejon [--headless] [--scene NAME] [--seconds N | --frames N] [--data-dir DIR]\n"
           "                [--screenshot FILE.png] [--quality 0-5] [--gles] [--check-scenes]\n"
           "                [--tap OBJECT/PATH@SECONDS ...]";
}

bool AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") headless = true;
        else if (a == "--check-scenes") checkScenes = true;
        else if (a == "--gles") gles = true;
        else if (a == "--help" || a == "-h") help = true;
        else if (a == "--scene") { if (!value(scene)) return false; }
        else if (a == "--data-dir") { if (!value(dataDir)) return false; }
        else if (a == "--screenshot") { if (!value(screenshot)) return false; }
        else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            if (!number(v, s) || s <= 0) { error = "--seconds takes a positive number, not '" + v + "'"; return false; }
            seconds = s;
        } else if (a == "--frames") {
            long f = 0;
            if (!value(v)) return false;
            if (!number(v, f) || f <= 0) { error = "--frames takes a positive whole number, not '" + v + "'"; return false; }
            frames = f;
        } else if (a == "--quality") {
            int q = 0;
            if (!value(v)) return false;
            if (!number(v, q) || q < 0 || q > 5) { error = "--quality takes a level from 0 to 5, not '" + v + "'"; return false; }
            quality = q;
        } else if (a == "--tap") {
            if (!value(v)) return false;
            const auto split = v.rfind('@');
            double at = 0;
            if (split == std::string::npos || split == 0 || !number(v.substr(split + 1), at) || at < 0) {
                error = "--tap takes OBJECT/PATH@SECONDS, not '" + v + "'";
                return false;
            }
            taps.push_back({v.substr(0, split), at});
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

} // namespace engine
