/*
 * Checks the audio controller by the sound that comes out, measured against a silent and an
 * audible threshold, and by which sounds exist. The fixture registers the clips first, so that
 * they can be found by name. Tests then flip the music and sound switches, play clips or move a
 * source, and listen again.
 */
#include "game/services/NewAudioController.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/services/AudioAssets.h"
#include "support/AudioTest.h"

namespace {

class NewAudioControllerTest : public AudioTest {
protected:
    NewAudioControllerTest() { RegisterAudioClips(Service<AssetCatalogue>()); }
};

TEST_F(NewAudioControllerTest, MusicStartsWhileSwitchedOffAndTheNextSceneReplacesIt) {
    GameData::SetIsMusicOn(false);
    NewAudioController::Init(true);
    EXPECT_LT(Peak(Listen(0.3F)), kSilent);
    // The music exists although it is muted, and the reference turns false once the sound is gone.
    // That shows the switch makes this same sound audible instead of starting another.
    const Ref<Sound> home = sounds.Find(Clip("bgm_main"));

    NewAudioController::SetMusicState(true);
    EXPECT_GT(Level(), kAudible);
    EXPECT_TRUE(home);

    NewAudioController::Init(false);
    Step();
    EXPECT_FALSE(home);
    EXPECT_TRUE(sounds.Find(Clip("bgm_game")));
}

TEST_F(NewAudioControllerTest, TheSoundSwitchGovernsClicksAndEffects) {
    NewAudioController::SetSoundState(false);
    NewAudioController::ClickBtn();
    // Played past the controller, yet the switch must silence it too.
    sounds.PlayEffect("blast");
    EXPECT_LT(Peak(Listen(1.5F)), kSilent);

    NewAudioController::SetSoundState(true);
    NewAudioController::ClickBtn();
    EXPECT_GT(Peak(Listen(0.2F)), kAudible);
}

TEST_F(NewAudioControllerTest, EveryInterfaceSoundIsServedAndAnUnknownOneIsAnError) {
    for (const char* name : {"game_card_pickup", "game_card_putdown", "game_card_merge", "game_card_cancel",
                             "game_king_enegry", "game_king_active", "ui_efx_upgrade", "ui_reward_popup"}) {
        NewAudioController::PlayUI(name);
        EXPECT_GT(Peak(Listen(0.3F)), kAudible) << name;
        // Stopped before the next name, so that each peak belongs to its own clip.
        NewAudioController::StopAudio(Clip(name));
        EXPECT_LT(Level(), kSilent) << name;
    }
    NewAudioController::PlayUI("kazoo");
    Step();
    EXPECT_TRUE(TakeError("Assets/Arts/Audios/kazoo.ogg"));
}

TEST_F(NewAudioControllerTest, APlacedSoundFollowsItsObjectComesFromItsSideAndFades) {
    // Raised and turned, so that a source placed relative to the world instead of the camera would
    // be too far away or on the wrong side.
    SceneObject& eye = world->SceneRoot().AddChild("Camera", {0, 80, 0}).SetRotation(Yaw(180));
    eye.Add<Camera>();
    SceneObject& source = eye.AddChild("Source", {0, 0, 4});
    NewAudioController::PlaySfx(Clip("shot_gunner"), {}, source, true);
    const float near = Level();
    source.SetLocalPosition({0, 0, 25});
    // A ratio cancels out the loudness of the clip itself.
    EXPECT_NEAR(Level() / near, 0.3F, 0.03F);
    source.SetLocalPosition({0, 0, 50});
    EXPECT_LT(Level(), kSilent);

    source.SetLocalPosition({4, 0, 0});
    const std::vector<float> heard = Listen(0.5F);
    float sides[2] = {};
    // The samples alternate between left and right, so odd indices add up the right side, where
    // positive x lies.
    for (size_t i = 0; i < heard.size(); ++i) sides[i % 2] += std::abs(heard[i]);
    EXPECT_GT(sides[1], 2 * sides[0]);
}

}  // namespace
