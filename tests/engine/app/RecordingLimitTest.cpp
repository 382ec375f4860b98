// A run recorded past the recording's limit: the recording stops in one line while the run goes
// on, and the file it leaves replays to the very world it stopped at.
#include "engine/app/PlaySession.h"

#include "engine/core/Runtime.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Frames of a world that moves with its input: each "k" read moves the box a metre.
struct World {
    explicit World(PlaySession& s) : session(s), rt(hooks(s)) {
        box = &rt.scene().createObject("Caja");
        session.begin(rt, "Prueba");  // the name the recording gives its start; no scene is loaded
    }
    static RuntimeHooks hooks(PlaySession& s) {
        RuntimeHooks h;
        h.pollEvents = [&s](Runtime& r) { s.poll(r); };
        return h;
    }
    void frame(bool pressed) {
        if (pressed) rt.input.pressKey("k");
        rt.frame(kFrame);
        if (rt.input.keyPressed("k")) box->transform().setPosition(box->transform().position() + Vec3{1, 0, 0});
        session.afterFrame(rt);
    }
    PlaySession& session;
    Runtime rt;
    GameObject* box = nullptr;
};

}  // namespace

TEST(RecordingLimit, ARunPastTheLimitLeavesARecordingThatReplaysToWhereItStopped) {
    testing_support::TempFolder folder;
    AppOptions recordOptions;
    recordOptions.record = (folder / "largo.rec").string();
    recordOptions.recordingLimit = 2048;
    PlaySession recording(recordOptions, {});
    std::string error;
    ASSERT_TRUE(recording.open(error)) << error;
    World played(recording);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 400; ++i) played.frame(i % 3 == 0);
    EXPECT_EQ(recording.finish(played.rt), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("callejon: recording stopped after "), std::string::npos) << said;
    EXPECT_NE(said.find(" frames (the recording reached its limit of 2048 bytes); the run goes on unrecorded\n"), std::string::npos) << said;
    EXPECT_NE(said.find("(where the recording stopped; the run ended at " + hashWorld(played.rt) + ")"), std::string::npos) << said;
    EXPECT_LE(std::filesystem::file_size(recordOptions.record), 2048u);

    AppOptions replayOptions;
    replayOptions.replay = recordOptions.record;
    PlaySession replay(replayOptions, {});
    ASSERT_TRUE(replay.open(error)) << error;
    World again(replay);
    long frames = 0;
    for (; !replay.finished(); ++frames) again.frame(false);
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 400);
    EXPECT_GT(again.box->transform().position().x, 5) << "the recorded presses moved the box again";
    testing::internal::CaptureStderr();
    EXPECT_EQ(replay.finish(again.rt), 0) << "the replay ends at the recording's hash";
    EXPECT_NE(testing::internal::GetCapturedStderr().find(", as recorded"), std::string::npos);
}
