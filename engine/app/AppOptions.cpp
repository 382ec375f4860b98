/*
 * Turns the command line into option fields and holds the usage and help texts. parse walks the
 * arguments once from left to right; each branch sets a flag or takes the next argument through
 * the `value` helper, which also moves the loop past it. The first problem sets `error` and
 * returns false, and fields set before it keep their new values. Rules between options are checked
 * after the loop, so the order of options does not matter to them.
 */
#include "engine/app/AppOptions.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

#include <algorithm>

namespace engine {
namespace {

// T follows from the variable passed in, so each option chooses its number type by how it declares
// its local.
template <class T>
bool number(const std::string& text, T& out) { return readNumber(text, out); }

}  // namespace

const char* AppOptions::usage() {
    return "usage: callejon [--headless] [--scene NAME] [--seconds N] [--frames N] [--data-dir DIR]\n"
           "                [--screenshot FILE.png] [--quality 0-5] [--gles] [--check-scenes] [--help]\n"
           "                [--tap OBJECT/PATH@SECONDS ...] [--log debug|warning|error]\n"
           "                [--autoplay] [--seed N] [--record FILE | --replay FILE] [--overlay] [--fps]";
}

const char* AppOptions::helpText() {
    // The ranges here are plain text, while parse does the checking. A changed limit, such as the
    // top quality level 5, has to be changed in both, and in the error messages too.
    return "Callejón, a street beat-'em-up. Without options it opens its window at the start scene\n"
           "named in assets/settings.json.\n"
           "\n"
           "  --headless         no window and no sound device; fixed 1/60 s frames. Without --seconds\n"
           "                     or --frames it says so and runs until interrupted (Ctrl+C)\n"
           "  --scene NAME       start at assets/scenes/NAME.json instead of the start scene\n"
           "  --seconds N        stop after N seconds of 60 Hz logic frames, 0 < N <= 1000000\n"
           "  --frames N         stop after N frames, a whole number from 1; with --seconds too, the\n"
           "                     run stops at whichever limit comes first\n"
           "  --data-dir DIR     keep the saved files in DIR (made if missing)\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG (windowed runs); the run fails\n"
           "                     if it cannot be written\n"
           "  --quality 0-5      play this run at this graphics quality level, whatever is saved\n"
           "  --gles             ask for an OpenGL ES 3.0 context instead of OpenGL 3.3 core\n"
           "  --check-scenes     check settings.json, quality.json, the font and every scene and\n"
           "                     template, and that every scene they name exists; one line per\n"
           "                     problem, then exit\n"
           "  --tap PATH@SECONDS press the widget at that object path at that moment, as a finger\n"
           "                     would (Interfaz/Jugar/BotonJugar@2.5); repeat it for more presses.\n"
           "                     The run fails if no such widget is shown then, or if it ends first\n"
           "  --autoplay         the bot plays through the touch kit until its goal: the next scene from\n"
           "                     a level, the menu again from Menu, every fighter beaten elsewhere\n"
           "  --seed N           seed the random source (a whole number from 0)\n"
           "  --record FILE      write the seed and every frame's input to FILE; at 64 MB the\n"
           "                     recording stops (one line) and the run goes on\n"
           "  --replay FILE      play a recording back; fails if the world ends at another hash\n"
           "  --overlay          start with the training overlay shown (F3 shows or hides it)\n"
           "  --fps              at the end of a windowed run, one line of its frame times and frames\n"
           "                     per second\n"
           "  --log LEVEL        show the log from LEVEL up: debug (every print of the game), warning\n"
           "                     (the default) or error; errors always show\n"
           "  --help, -h         this text\n"
           "\n"
           "Environment:\n"
           "  CALLEJON_ASSETS    the assets folder (the one holding scenes/); the run fails if it is not one\n"
           "  CALLEJON_DATA_DIR  the data folder when --data-dir is not given; else the per-user folder\n"
           "  CALLEJON_LOG       the log level when --log is not given: debug, warning or error\n"
           "  CALLEJON_QUIET_LOG set to 1 to show only errors (the tests set it); 0 leaves the log as it is\n"
           "  CALLEJON_BOT_TRACE set to 1 for a line every two seconds of what the bot sees\n"
           "  CALLEJON_WINDOW    the window's size as WIDTHxHEIGHT (720x1280 tries the phone upright)\n"
           "\n"
           "Exit codes: 0 done; 1 a scene, asset, data folder, screenshot or --tap failed, a recording\n"
           "refused, unwritable or replayed to another hash, or the bot stopped short of its goal;\n"
           "2 a bad option or no display to open a window on; 3 the bot made no progress for a\n"
           "game-time minute; 4 the bot lost every life.";
}

bool AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
    // Options that took a value so far, to notice repeats. Flags are not recorded, as giving one
    // twice changes nothing.
    std::vector<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // A next word starting with "--" counts as a missing value, so "--scene --fps" fails
            // instead of looking for a scene called "--fps". A single dash passes: "--seconds -5"
            // gets as far as the number check, whose message says more.
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
                error = a + " needs a value";
                return false;
            }
            // Moving i here keeps the loop from reading the value as an option of its own; `a`
            // still refers to the option.
            out = args[++i];
            if (a == "--tap") return true;  // repeated on purpose
            // A repeat is a note, not an error. With "--seed 1 --seed 2" the first adds "--seed"
            // to the list, the second adds a note, and the seed ends as 2.
            if (std::find(given.begin(), given.end(), a) != given.end())
                notes.push_back(a + " is given more than once; the last one, '" + out + "', counts");
            else
                given.push_back(a);
            return true;
        };
        std::string v;
        if (a == "--headless") headless = true;
        else if (a == "--check-scenes") checkScenes = true;
        else if (a == "--gles") gles = true;
        else if (a == "--help" || a == "-h") help = true;
        else if (a == "--scene") {
            if (!value(scene)) return false;
        } else if (a == "--data-dir") {
            if (!value(dataDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (a == "--autoplay") autoplay = true;
        else if (a == "--overlay") overlay = true;
        else if (a == "--fps") fps = true;
        else if (a == "--record") {
            if (!value(record)) return false;
        } else if (a == "--replay") {
            if (!value(replay)) return false;
        } else if (a == "--log") {
            if (!value(log)) return false;
            // Only tests the word; the field keeps it as text.
            if (!parseLogLevel(log)) {
                error = "--log takes debug, warning or error, not '" + log + "'";
                return false;
            }
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v)) return false;
            // The number goes into a local first, so a rejected value never reaches the field; the
            // other numeric options do the same.
            if (!number(v, s)) {
                error = "--seed takes a whole number from 0 up, not '" + v + "'";
                return false;
            }
            seed = s;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            // Written as !(s > 0) rather than s <= 0 so that a NaN is refused too: every
            // comparison with NaN is false.
            if (!number(v, s) || !(s > 0)) {
                error = "--seconds takes a positive number, not '" + v + "'";
                return false;
            }
            // A check apart from the one above, so that a value too large gets its own message.
            // The limit itself is accepted, and infinity is refused here.
            if (!(s <= kMaxSeconds)) {
                error = "--seconds takes at most 1000000 seconds (about 11 days), not '" + v + "'";
                return false;
            }
            seconds = s;
        } else if (a == "--frames") {
            long f = 0;
            if (!value(v)) return false;
            if (!number(v, f) || f <= 0) {
                error = "--frames takes a positive whole number, not '" + v + "'";
                return false;
            }
            frames = f;
        } else if (a == "--quality") {
            int q = 0;
            if (!value(v)) return false;
            // Both ends count: 0 and 5 are valid levels.
            if (!number(v, q) || q < 0 || q > 5) {
                error = "--quality takes a level from 0 to 5, not '" + v + "'";
                return false;
            }
            quality = q;
        } else if (a == "--tap") {
            if (!value(v)) return false;
            const auto split = v.rfind('@');
            double at = 0;
            // The npos test must come before substr: npos + 1 wraps to 0, and the whole text would
            // be read as the number. A split at 0 means an empty path. Unlike --seconds, a moment
            // of 0 is allowed.
            if (split == std::string::npos || split == 0 || !number(v.substr(split + 1), at) || !(at >= 0)) {
                error = "--tap takes OBJECT/PATH@SECONDS, not '" + v + "'";
                return false;
            }
            if (!(at <= kMaxSeconds)) {
                error = "--tap takes a moment of at most 1000000 seconds, not '" + v + "'";
                return false;
            }
            // Taps are kept in the order given, not sorted by their moment.
            taps.push_back({v.substr(0, split), at});
        } else {
            // Stray words end here as well, since no option stands without its dashes: in
            // "--headless Menu", "Menu" is the unknown option.
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Checked once everything is read, so "--autoplay --replay F" and "--replay F --autoplay" are
    // refused alike. These options would each add or change input, or write a second recording,
    // during a playback.
    if (!replay.empty() && (!record.empty() || autoplay || seed || !taps.empty())) {
        error = "--replay plays a recording as it was: it goes with none of --record, --autoplay, --seed, --tap";
        return false;
    }
    // True can still come with entries in `notes`, one for each repeated option.
    return true;
}

}  // namespace engine
