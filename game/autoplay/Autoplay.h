// game/autoplay/Autoplay.h — the bot of `callejon --autoplay`: it plays through the touch
// kit's own names (the joystick's axes, "J" held to run, "K" and "L" pressed) and presses the
// screen's buttons with pointer strokes at their places, deciding from what the screen shows
// (Sight). It walks to the nearest fighter on its feet (or where the compass points, or to an
// open exit), squares up, throws combos in reach, runs when far, spends the special when
// charged, takes weapons and pickups (health when low) and turns pages and menus. Two or more
// fighters near at once send it running to a corner of the street (Haven), where they reach it
// from one side only, and it fights them from there. It watches their swings (SwingWatch):
// it steps out of a blow it sees winding up close by, and in a crowd hits first the one that
// may swing soonest.
//
// The goal follows from where it starts: from a level, reaching the next scene; from "Menu",
// coming back to it after playing; from a sandbox street, beating every fighter on it. It
// draws no random numbers, so a seed decides the whole run. A game-time minute without
// progress (a fighter beaten, a hit landed, a step nearer its mark, a scene or page turned)
// ends the run with a clear line and a non-zero code.
#pragma once

#include "engine/app/PlayHooks.h"
#include "game/autoplay/Sight.h"
#include "game/autoplay/SwingWatch.h"

#include <map>
#include <set>
#include <vector>

namespace game::autoplay {

class Autoplay : public engine::PlayDriver {
public:
    static constexpr double kPatience = 60;  ///< seconds without progress before giving up
    static constexpr int kStuck = 3;         ///< exit code of a bot that got nowhere
    static constexpr int kGameOver = 4;      ///< exit code of a bot that lost every life

    void drive(engine::Runtime& rt, engine::PointerRouter& pointers) override;
    std::optional<int> outcome() const override { return outcome_; }
    std::string verdict() const override { return verdict_; }

    int beaten() const { return beaten_; }

private:
    struct Mark {
        engine::Vec3 at{0};
        const void* id = nullptr;  ///< what it is, to notice a change of mark
        bool fight = false;        ///< a fighter or a breakable thing: square up and swing
        bool take = false;         ///< a weapon: press "K" on it
        bool solid = false;        ///< a door or crate: keep a step away, or the swings' steps lean on it
    };

    void enterScene(const Sight& v);
    void checkGoal(const Sight& v);
    void notice(const Sight& v);
    void forgetGone(const Sight& v);
    void progress() { lastProgress_ = clock_; }
    void fight(engine::Runtime& rt, const Sight& v);
    bool breakAway(engine::Runtime& rt, const Sight& v);
    bool dodge(engine::Runtime& rt, const Sight& v);
    bool holdHaven(engine::Runtime& rt, const Sight& v);
    bool standInHaven(engine::Runtime& rt, const Sight& v, float off);
    void leaveHaven(double drawFor);
    void faceNearest(engine::Runtime& rt, const Sight& v);
    void face(engine::Runtime& rt, const Sight& v, engine::Vec3 at);
    static std::optional<engine::Vec3> openWay(engine::Runtime& rt, engine::Vec3 wanted, float room, float side);
    std::optional<engine::Vec3> gapWay(engine::Runtime& rt, const Sight& v, engine::Vec3 to);
    const Figure* firstToStrike(const Sight& v, float within, bool seenOnly) const;
    std::optional<Mark> choose(const Sight& v) const;
    void steer(engine::Runtime& rt, const Sight& v, const Mark& m);
    void swing(engine::Runtime& rt, const Sight& v, const Mark& m);
    void pressButtons(engine::Runtime& rt, engine::PointerRouter& pointers, const Sight& v);
    void finish(int code, std::string line);
    void trace(const Sight& v);

    Viewer viewer_;
    SwingWatch watch_;
    double dodgeUntil_ = -1;  // stepping out of a blow's way until then
    engine::Vec3 dodgeWay_{0};
    int dodges_ = 0;
    std::optional<int> outcome_;
    std::string verdict_ = "autoplay: the run was stopped before the goal was reached";
    std::string start_, scene_;
    bool playedLevel_ = false;
    bool sawEnemy_ = false;
    double clock_ = 0;  // seconds of frames played (unscaled: a pause still counts)
    double lastProgress_ = 0;
    double sceneSince_ = 0;
    double clearSince_ = -1;  // since when no fighter stands (sandbox goal)
    double nextSwing_ = 0, nextSpecial_ = 0, nextPress_ = 0;
    double windowStart_ = 0, sidestepUntil_ = -1;  // the blocked test: where a push began
    engine::Vec3 windowFrom_{0};
    int blockedTries_ = 0;
    const void* markId_ = nullptr;
    double markSince_ = 0;  // when the mark was last neared
    engine::Vec3 markAt_{0};
    double nextTrace_ = 0;
    float tracedHealth_ = -1;
    double fleeUntil_ = -1, fleeAgain_ = 0;
    double enemySeen_ = -1e9;  // when a fighter was last in view
    double backOffUntil_ = -1;
    float slideSide_ = 0;  // which way round a wall: +1, -1, or 0 for not sliding
    double slideUntil_ = -1;
    float gapSide_ = 1;     // which way along a wall the last gap through it was found
    double shutAt_ = -1e9;  // when a wall with no gap last stood across the way to the mark
    engine::Vec3 fleeFrom_{0};
    std::optional<engine::Vec3> haven_;  // the corner of a stand against a crowd
    bool inHaven_ = false;               // standing in it
    double havenLook_ = 0;               // when to look for a better corner
    double waitingSince_ = -1;           // since when in the corner with no fighter in reach
    double drawUntil_ = -1;              // until when the bot leaves its corner to draw fighters on
    double standSince_ = 0;              // since when swings from the corner have landed nothing
    int standLanded_ = 0;
    std::vector<std::pair<engine::Vec3, double>> shunnedHavens_;  // corners given up on, until when
    std::map<const void*, double> shunned_;                       // marks given up on, until when
    std::map<const void*, float> nearest_;                        // the nearest each mark has been, m
    std::map<const void*, double> lastHurt_;                      // when each fighter was last seen reeling
    int beaten_ = 0;
    int swings_ = 0, landed_ = 0;  // presses of "K" and fighters seen reeling after one
    int pressesHere_ = 0;
    std::set<const void*> fallenSeen_, hurtSeen_;
    std::set<std::string> pressedHere_;
};

}  // namespace game::autoplay
