// tests/render/render_check.cpp — looks at screenshots the way a player would, for the
// rendering smoke test:
//
//   render_check picture SHOT.png SCENE.json [--meter NAME]... [--label NAME]... [--button NAME]...
//       the picture is not blank (many colours) and each named HUD widget shows where the
//       scene lays it out: a meter's filled part in its fill colour, a label's or a button's
//       text in its text colour.
//   render_check differ A.png B.png
//       the two pictures differ visibly (quality levels).
//   render_check smoother SMOOTH.png HARD.png
//       the same frame drawn with and without edge smoothing: across the strong steps of
//       brightness the smoothed one has clearly more pixels of an in-between shade, and
//       elsewhere it is the same picture (only edges are touched).
//   render_check seethrough SHOT.png X Y X2 Y2
//       the patch at (X, Y) (fractions of the width and height, from the top left) is an
//       occluder drawn see-through: it leans to the colour of the solid twin at (X2, Y2) but
//       is visibly not that colour, because what stands behind it shows through.
//
// Prints one line per check; exits 1 at the first failure, with the reason.
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Pixels are held as three bytes each, row after row from the top, so y grows downwards here.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Widens y before multiplying so that the index is computed as std::size_t. It does not check
    // x and y, so callers must clamp them first. The pointer is good only as long as the picture's
    // data is.
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Being noreturn, it lets callers use a pointer or an optional right after the check that calls
// fail, and lets main end without a return value.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "render_check: FAIL: %s\n", why.c_str());
    std::exit(1);
}

Picture load(const std::string& file) {
    Picture p;
    int n = 0;
    // The last argument asks stb_image for three channels whatever the file has, so the size
    // computed below also holds for grey pictures and for those with alpha.
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &n, 3);
    if (!data) fail(file + ": no picture (" + (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")");
    // Copies the pixels so that stb's buffer can be released here and the Picture owns its own
    // data.
    p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
    stbi_image_free(data);
    return p;
}

// Channels run from 0 to 255, the scale of the picture's bytes, also for colours that the scene
// gives in 0..1.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

/// "#rrggbb" or "#rrggbbaa", or [r, g, b(, a)] in 0..1.
Rgb colorOf(const nlohmann::json& v) {
    Rgb c;
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // Accepts anything of at least seven characters, so the alpha digits of "#rrggbbaa" pass
        // and are then ignored.
        if (s.size() < 7 || s[0] != '#') fail("colour '" + s + "' is not #rrggbb");
        // For "#d92626" the pairs are d9, 26 and 26, which gives 217, 38 and 38.
        c.r = static_cast<float>(std::stoi(s.substr(1, 2), nullptr, 16));
        c.g = static_cast<float>(std::stoi(s.substr(3, 2), nullptr, 16));
        c.b = static_cast<float>(std::stoi(s.substr(5, 2), nullptr, 16));
    } else if (v.is_array() && v.size() >= 3) {
        c = {v[0].get<float>() * 255, v[1].get<float>() * 255, v[2].get<float>() * 255};
    } else {
        fail("a colour that cannot be read: " + v.dump());
    }
    return c;
}

// Each channel is compared by itself and all three must be within the tolerance, with the limit
// itself included.
bool near(const unsigned char* px, Rgb c, float tolerance) {
    return std::abs(px[0] - c.r) <= tolerance && std::abs(px[1] - c.g) <= tolerance && std::abs(px[2] - c.b) <= tolerance;
}

/// Where a widget object sits on the canvas: positions added up from its anchor down.
struct Placed {
    const nlohmann::json* component = nullptr;
    float x = 0, y = 0;    ///< canvas units, origin bottom-left
    float sx = 1, sy = 1;  ///< scale
};

float anchorX(const std::string& p) { return p.find("left") != std::string::npos ? 0.0f : p.find("right") != std::string::npos ? 1.0f
                                                                                                                               : 0.5f; }
float anchorY(const std::string& p) { return p.find("top") != std::string::npos ? 1.0f : p.find("bottom") != std::string::npos ? 0.0f
                                                                                                                               : 0.5f; }

// The visible area in canvas units. scale is the number of picture pixels in one unit.
struct Canvas {
    float width = 1280, height = 720, scale = 1;
};

// Searches depth first and returns the first object that has both the name and a component of the
// type. parent is passed by value, so what one branch adds does not leak into its siblings.
std::optional<Placed> findWidget(const nlohmann::json& objects, const std::string& name, const std::string& type,
                                 const Canvas& canvas, Placed parent) {
    for (const auto& o : objects) {
        // Skipping the object also skips its children, so a widget under a hidden parent is not
        // found.
        if (o.value("active", true) == false) continue;  // hidden at the start: not on screen
        Placed here = parent;
        if (o.contains("position")) {
            // An offset is measured in the parent's scale and not in the object's own: under a
            // parent scaled by 2, a position of 10 moves the widget by 20.
            here.x += o["position"][0].get<float>() * parent.sx;
            here.y += o["position"][1].get<float>() * parent.sy;
        }
        if (o.contains("scale")) {
            here.sx *= o["scale"][0].get<float>();
            here.sy *= o["scale"][1].get<float>();
        }
        const nlohmann::json* widget = nullptr;
        // A named object that lasts, because widget keeps a pointer into the list. With a
        // temporary here the conditional would yield a copy, and the pointer would dangle after
        // the loop.
        static const nlohmann::json none = nlohmann::json::array();
        for (const auto& c : o.contains("components") ? o["components"] : none) {
            const std::string t = c.value("type", "");
            if (t == "Anchor") {
                const std::string p = c.value("point", "center");
                // An anchor adds a fraction of the canvas, unaffected by any scale. At 1280 wide,
                // a right anchor with a position of -100 ends at x = 1180.
                here.x += anchorX(p) * canvas.width;
                here.y += anchorY(p) * canvas.height;
            }
            if (t == type) widget = &c;
        }
        // Tested only after all components have been read, so an Anchor listed behind the widget
        // still counts towards its place.
        if (widget && o.value("name", "") == name) {
            here.component = widget;
            return here;
        }
        if (o.contains("children"))
            if (auto found = findWidget(o["children"], name, type, canvas, here)) return found;
    }
    return std::nullopt;
}

struct Box {
    int x0, y0, x1, y1;  ///< picture pixels, y down, inclusive-exclusive
};

Box toPixels(const Canvas& c, float left, float bottom, float right, float top, const Picture& p) {
    // Canvas y grows upwards and picture y downwards, so the top edge gives y0. With a height of
    // 720 and scale 1, bottom 600 and top 620 become rows 100 to 120. Rounding goes outwards, so
    // partly covered pixels are included.
    Box b{static_cast<int>(std::floor(left * c.scale)), static_cast<int>(std::floor((c.height - top) * c.scale)),
          static_cast<int>(std::ceil(right * c.scale)), static_cast<int>(std::ceil((c.height - bottom) * c.scale))};
    // Clamping keeps Picture::at inside its data. A widget wholly off the picture ends up as an
    // empty box, which the callers must turn into a failure.
    b.x0 = std::clamp(b.x0, 0, p.width);
    b.x1 = std::clamp(b.x1, 0, p.width);
    b.y0 = std::clamp(b.y0, 0, p.height);
    b.y1 = std::clamp(b.y1, 0, p.height);
    return b;
}

/// Pixels in `box` within `tolerance` of `color`, and all pixels in it.
std::pair<int, int> count(const Picture& p, Box box, Rgb color, float tolerance) {
    // all goes up in the loop header and so counts each pixel, matching or not. An empty box gives
    // 0 and 0.
    int hits = 0, all = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x, ++all)
            if (near(p.at(x, y), color, tolerance)) ++hits;
    return {hits, all};
}

void checkMeter(const Picture& pic, const Canvas& canvas, const nlohmann::json& objects, const std::string& name) {
    auto w = findWidget(objects, name, "Meter", canvas, {});
    if (!w) fail("no shown Meter named " + name + " in the scene");
    const auto& m = *w->component;
    const float lo = m.value("minValue", 0.0f), hi = m.value("maxValue", 100.0f);
    // A missing value counts as a full bar. When the range is empty or reversed the result is 0,
    // which avoids a division by zero and then fails the next check.
    const float fraction = hi > lo ? std::clamp((m.value("value", hi) - lo) / (hi - lo), 0.0f, 1.0f) : 0.0f;
    if (fraction < 0.05f) fail("Meter " + name + " starts empty: nothing to see");
    const auto size = m.value("size", std::vector<float>{300, 24, 0});
    // Only the object's scale is applied here, since toPixels later turns canvas units into
    // pixels.
    const float width = size[0] * w->sx, height = size[1] * w->sy;
    // The position is the middle of the bar. A full 300 by 24 bar at x is sampled from x - 146 to
    // x, and from 9.6 to 1.92 units below its middle.
    const float left = w->x - width * 0.5f;
    // The lower part of the left half of the filled bar (a lighter band runs along its top; a
    // blow in the first frames may empty its right end).
    const Box box = toPixels(canvas, left + 4, w->y - height * 0.4f, left + width * fraction * 0.5f, w->y - height * 0.08f, pic);
    const Rgb fill = colorOf(m.value("fillColor", nlohmann::json("#d92626")));
    const auto [hits, all] = count(pic, box, fill, 40);
    // Nine tenths must match, so 100 pixels need 90. The test for 0 is needed because an empty box
    // would otherwise pass, 0 not being less than 0.
    if (all == 0 || hits < all * 9 / 10)
        fail("Meter " + name + ": " + std::to_string(hits) + " of " + std::to_string(all) +
             " pixels of its filled part show its fill colour");
    std::printf("ok: meter %s filled in its colour at pixels (%d,%d)-(%d,%d)\n", name.c_str(), box.x0, box.y0, box.x1, box.y1);
}

void checkText(const Picture& pic, const Canvas& canvas, const nlohmann::json& objects, const std::string& name,
               const std::string& type) {
    auto w = findWidget(objects, name, type, canvas, {});
    if (!w) fail("no shown " + type + " named " + name + " in the scene");
    const auto& c = *w->component;
    // The box is sized from the scaled font height, so it follows the widget's scale but does not
    // depend on how long the text is.
    const float em = c.value("fontSize", 32.0f) * w->sy;
    // A button's text is treated as centred whatever the scene says about alignment. Labels
    // without one start at their position.
    const std::string align = type == "Button" ? "center" : c.value("alignment", "left");
    // The box covers 1.5 font heights along the text. For a centred font of 32 it runs from 24
    // units left to 24 right of the position, and 19.2 up and down.
    float left = w->x, right = w->x + 1.5f * em;
    if (align == "right") left = w->x - 1.5f * em, right = w->x;
    else if (align == "center") left = w->x - 0.75f * em, right = w->x + 0.75f * em;
    const Box box = toPixels(canvas, left, w->y - 0.6f * em, right, w->y + 0.6f * em, pic);
    const Rgb ink = colorOf(c.value(type == "Button" ? "textColor" : "color", nlohmann::json("#ffffff")));
    const auto [hits, all] = count(pic, box, ink, 50);
    // A fixed count and not a share, because letters fill only part of their box. It also catches
    // an empty box, which has 0 hits.
    if (hits < 12)
        fail(type + " " + name + ": only " + std::to_string(hits) + " pixels of its text colour where its text belongs");
    std::printf("ok: %s %s shows its text (%d pixels) at (%d,%d)-(%d,%d)\n", type.c_str(), name.c_str(), hits, box.x0,
                box.y0, box.x1, box.y1);
}

int picture(int argc, char** argv) {
    if (argc < 4) fail("usage: render_check picture SHOT.png SCENE.json [--meter|--label|--button NAME]...");
    const Picture pic = load(argv[2]);
    std::set<unsigned> colours;
    // Packs the three channels into one number so that the set counts distinct colours.
    for (std::size_t i = 0; i + 2 < pic.rgb.size(); i += 3)
        colours.insert(static_cast<unsigned>(pic.rgb[i]) << 16 | static_cast<unsigned>(pic.rgb[i + 1]) << 8 | pic.rgb[i + 2]);
    // A cleared screen or one with a few flat areas stays far below 1000 colours and stops here,
    // before the scene file is read.
    if (colours.size() < 1000) fail(std::string(argv[2]) + " is nearly blank: " + std::to_string(colours.size()) + " colours");
    std::printf("ok: %s is %dx%d with %zu colours\n", argv[2], pic.width, pic.height, colours.size());

    std::ifstream in(argv[3]);
    if (!in) fail(std::string(argv[3]) + ": cannot be read");
    // The last two arguments let a syntax error throw and let the scene contain comments.
    const auto scene = nlohmann::json::parse(in, nullptr, true, true);
    Canvas canvas;
    // The smaller ratio is used, so at least 1280 by 720 units always fit. A 1920x1080 picture has
    // scale 1.5 and a canvas of 1280x720, while 1600x720 has scale 1 and a canvas of 1600x720. The
    // scale must be set before the two sizes are derived from it.
    canvas.scale = std::min(pic.width / 1280.0f, pic.height / 720.0f);
    canvas.width = pic.width / canvas.scale;
    canvas.height = pic.height / canvas.scale;
    const auto& objects = scene.at("objects");
    // Options come in pairs of flag and name, checked in the order given, and the first one that
    // fails ends the program.
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], name = argv[i + 1];
        if (flag == "--meter") checkMeter(pic, canvas, objects, name);
        else if (flag == "--label") checkText(pic, canvas, objects, name, "Label");
        else if (flag == "--button") checkText(pic, canvas, objects, name, "Button");
        else fail("unknown option " + flag);
    }
    return 0;
}

int differ(int argc, char** argv) {
    if (argc != 4) fail("usage: render_check differ A.png B.png");
    const Picture a = load(argv[2]), b = load(argv[3]);
    // The loop below uses one index for both pictures, so it needs them to be of equal size.
    if (a.width != b.width || a.height != b.height) fail("the pictures are of different sizes");
    double sum = 0;
    std::size_t changed = 0;
    const std::size_t pixels = static_cast<std::size_t>(a.width) * a.height;
    for (std::size_t i = 0; i < pixels; ++i) {
        int d = 0;
        // The bytes are promoted to int before the subtraction, so a darker second pixel gives a
        // negative number and abs works as intended. d is the sum over three channels, up to 765.
        for (int c = 0; c < 3; ++c) d += std::abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]);
        sum += d / 3.0;
        // More than 30 over three channels means more than 10 per channel on average, so faint
        // noise does not count as a change.
        if (d > 30) ++changed;
    }
    const double mean = sum / static_cast<double>(pixels);
    const double share = static_cast<double>(changed) / static_cast<double>(pixels);
    // Both limits must be met. If each channel of each pixel moved by 9, the mean would be 9, but
    // d would be 27 and no pixel would count as changed, so the pictures would still be called
    // alike.
    if (mean < 3 || share < 0.05)
        fail("the pictures look alike: mean difference " + std::to_string(mean) + ", " + std::to_string(share * 100) +
             "% of pixels changed");
    std::printf("ok: pictures differ (mean %.1f per channel, %.0f%% of pixels changed)\n", mean, share * 100);
    return 0;
}

float luma(const unsigned char* px) { return 0.299f * px[0] + 0.587f * px[1] + 0.114f * px[2]; }

/// Of the pixels between two neighbours (left and right, or above and below) that differ by a
/// strong step, the share whose own brightness lies well inside the step.
double inBetweenShare(const Picture& p) {
    std::size_t steps = 0, between = 0;
    for (int y = 1; y + 1 < p.height; ++y)
        for (int x = 1; x + 1 < p.width; ++x) {
            const float m = luma(p.at(x, y));
            const std::pair<float, float> pairs[] = {{luma(p.at(x - 1, y)), luma(p.at(x + 1, y))},
                                                     {luma(p.at(x, y - 1)), luma(p.at(x, y + 1))}};
            for (const auto& [a, b] : pairs) {
                const float lo = std::min(a, b), hi = std::max(a, b), step = hi - lo;
                if (step < 48) continue;
                ++steps;
                if (m > lo + 0.2f * step && m < hi - 0.2f * step) ++between;
            }
        }
    return steps ? static_cast<double>(between) / static_cast<double>(steps) : 0;
}

int smoother(int argc, char** argv) {
    if (argc != 4) fail("usage: render_check smoother SMOOTH.png HARD.png");
    const Picture a = load(argv[2]), b = load(argv[3]);
    if (a.width != b.width || a.height != b.height) fail("the pictures are of different sizes");
    const double soft = inBetweenShare(a), hard = inBetweenShare(b);
    if (soft < hard * 1.3 + 0.02)
        fail("the edges are not smoother: " + std::to_string(soft * 100) + "% in-between shades at steps against " +
             std::to_string(hard * 100) + "%");
    std::size_t far = 0;
    const std::size_t pixels = static_cast<std::size_t>(a.width) * a.height;
    for (std::size_t i = 0; i < pixels; ++i)
        if (std::abs(luma(&a.rgb[i * 3]) - luma(&b.rgb[i * 3])) > 64) ++far;
    if (far > pixels / 50) fail("smoothing changed more than edges: " + std::to_string(far) + " pixels far apart");
    std::printf("ok: smoother edges (%.0f%% in-between shades at steps against %.0f%%)\n", soft * 100, hard * 100);
    return 0;
}

// Averages a square of 9 by 9 pixels around the point, so that one odd pixel does not decide the
// result.
Rgb patchAt(const Picture& p, float fx, float fy) {
    const int cx = static_cast<int>(fx * static_cast<float>(p.width)), cy = static_cast<int>(fy * static_cast<float>(p.height));
    Rgb sum;
    int n = 0;
    // The square is cut off at the picture's edges. At the corner (0, 0) only 5 by 5 = 25 pixels
    // remain, and the sum is divided by that number.
    for (int y = std::max(cy - 4, 0); y <= std::min(cy + 4, p.height - 1); ++y)
        for (int x = std::max(cx - 4, 0); x <= std::min(cx + 4, p.width - 1); ++x, ++n) {
            sum.r += p.at(x, y)[0];
            sum.g += p.at(x, y)[1];
            sum.b += p.at(x, y)[2];
        }
    // A point far enough outside leaves no pixels, and the division below would then be by zero.
    if (n == 0) fail("a patch outside the picture");
    return {sum.r / n, sum.g / n, sum.b / n};
}

int seethrough(int argc, char** argv) {
    if (argc != 7) fail("usage: render_check seethrough SHOT.png X Y X2 Y2");
    const Picture pic = load(argv[2]);
    const Rgb through = patchAt(pic, std::stof(argv[3]), std::stof(argv[4]));
    const Rgb solid = patchAt(pic, std::stof(argv[5]), std::stof(argv[6]));
    // The mean difference per channel between the two patches, on the 0 to 255 scale.
    const float diff = (std::abs(through.r - solid.r) + std::abs(through.g - solid.g) + std::abs(through.b - solid.b)) / 3;
    const auto show = [](Rgb c) { return std::to_string(int(c.r)) + "," + std::to_string(int(c.g)) + "," + std::to_string(int(c.b)); };
    // The twin is checked first because the other two tests only mean something against a red
    // reference.
    if (solid.r < solid.g + 60 || solid.r < solid.b + 60) fail("the solid twin is not red: " + show(solid));
    // With a twin of 200,40,40 and a patch of 120,90,80 the difference is (80 + 50 + 40) / 3,
    // about 57, which passes. An opaque occluder would be close to 0.
    if (diff < 40) fail("the occluder is drawn solid: " + show(through) + " against " + show(solid));
    // A large difference alone could also mean that only the background is there. A grey patch of
    // 90,90,90 differs by 70 but has no extra red, so it is caught here.
    if (through.r < through.g + 15) fail("the occluder is not drawn at all: " + show(through));
    std::printf("ok: the occluder is see-through (%s against its solid twin's %s)\n", show(through).c_str(), show(solid).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "picture") return picture(argc, argv);
    if (what == "differ") return differ(argc, argv);
    if (what == "seethrough") return seethrough(argc, argv);
    if (what == "smoother") return smoother(argc, argv);
    fail("usage: render_check picture|differ|smoother|seethrough ...");
}
