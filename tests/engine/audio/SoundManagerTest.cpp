/*
 * Plays real clips through SoundManager and judges the result by what the audio device puts out or
 * by which sounds are still alive. A Ref to a sound turns empty once the sound has ended, been
 * dropped or given way, so the tests use it as the sign of life. Listen lets time pass and returns
 * what was heard; Level and Peak reduce that to a number for comparison with kSilent and kAudible.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scenes.h"
#include "support/AudioTest.h"

namespace {

using SoundManagerTest = AudioTest;

TEST_F(SoundManagerTest, MutingSilencesThatTrackAlone) {
    constexpr SoundTrack kTracks[] = {SoundTrack::Music, SoundTrack::Sfx, SoundTrack::UI};
    for (const SoundTrack playing : kTracks) {
        // Looped, so that the sound cannot run out while the tracks are muted in turn.
        sounds.Play(Clip("shot_gunner"), {.track = playing, .loop = true});
        for (const SoundTrack muted : kTracks) {
            sounds.SetMuted(muted, true);
            // With a sound on one track and each track muted in turn, silence is expected in
            // exactly one case of three.
            EXPECT_TRUE(muted == playing ? Level() < kSilent : Level() > kAudible);
            sounds.SetMuted(muted, false);
        }
        sounds.StopTrack(playing);
        EXPECT_LT(Level(), kSilent);
    }
}

TEST_F(SoundManagerTest, ASoundEndsByItselfAndSoonerAtAHigherPitch) {
    const Ref<Sound> plain = sounds.Play(Clip("blast"));
    const Ref<Sound> high = sounds.Play(Clip("blast"), {.pitch = 2});
    const Ref<Sound> streamed = sounds.Play(Clip("blast"), {.track = SoundTrack::Music});
    Listen(0.8F);
    // At 0.8 s the sound at double pitch is over while the others go on; at 1.4 s those are over
    // too. That holds for a blast between 0.8 and 1.4 s long.
    EXPECT_TRUE(plain && streamed && !high);
    Listen(0.6F);
    EXPECT_FALSE(plain || streamed);
}

TEST_F(SoundManagerTest, AStreamLoopsExactlyAsAWholeClipDoes) {
    const auto record = [&](SoundTrack track) {
        sounds.Play(Clip("helicopter"), {.track = track, .loop = true});
        auto heard = Listen(6);
        sounds.StopTrack(track);
        // Takes up what may follow the stop, so that it does not run into the next recording.
        Listen(0.1F);
        return heard;
    };
    std::vector<float> difference = record(SoundTrack::Music);
    // The two recordings are subtracted sample by sample. A loop point off by even a little would
    // leave a difference that can be heard.
    std::ranges::transform(difference, record(SoundTrack::Sfx), difference.begin(), std::minus());
    EXPECT_LT(Peak(difference), kSilent);
}

TEST_F(SoundManagerTest, MusicResumesAfterFramesStayedAway) {
    sounds.Play(Clip("bgm_main"), {.track = SoundTrack::Music, .loop = true});
    // Recorded from the device directly, not through Listen, so five seconds of sound are drawn
    // while no frames are stepped here.
    device->Record(5);
    EXPECT_GT(Level(), kAudible);
}

TEST_F(SoundManagerTest, EighteenUnitsFiringAtOnceNeverClip) {
    const Ref<Sound> music = sounds.Play(Clip("bgm_game"), {.track = SoundTrack::Music, .loop = true, .priority = 64});
    const char* const kShots[] = {"shot_bandit", "shot_sniper", "shot_gunner", "shot_assault", "blast", "door_kick"};
    float peak = 0;
    for (int volley = 0; volley < 30; ++volley) {
        // Eighteen units share six clips, so each clip sounds three times in a volley, and the
        // next volley comes 0.1 s later while earlier shots may still ring.
        for (int unit = 0; unit < 18; ++unit) sounds.Play(Clip(kShots[unit % std::size(kShots)]));
        peak = std::max(peak, Peak(Listen(0.1F)));
    }
    // Shows that the mix was loud enough to put the upper limit to the test.
    EXPECT_GT(peak, 0.5F);
    EXPECT_LT(peak, 1.0001F);  // The limiter aims at full scale exactly, give or take its rounding.
    // The music has to survive the crowd of shots; its priority of 64 ranks before theirs.
    EXPECT_TRUE(music);
}

TEST_F(SoundManagerTest, EffectsOfOneInstantCountAsOne) {
    sounds.PlayEffect("blast");
    const float one = Peak(Listen(1.5F));
    for (int i = 0; i < 18; ++i) sounds.PlayEffect("blast");
    EXPECT_GT(one, kAudible);
    // Eighteen effects started without a step between them may differ in peak from a single one by
    // a tenth at most. The 1.5 s heard before are enough for the first blast to end.
    EXPECT_NEAR(Peak(Listen(1.5F)), one, 0.1F * one);

    sounds.PlayEffect("kazoo");
    EXPECT_TRUE(TakeError("kazoo"));
}

TEST_F(SoundManagerTest, WhenVoicesRunOutTheOldestOfTheLeastImportantGivesWay) {
    sounds.SetDevice(nullptr);
    std::vector<Ref<Sound>> playing;
    for (int i = 0; i < SoundManager::kMaxSounds; ++i) {
        // A lower number is more important. The first sound gets 64 and the rest 128, and the step
        // after each gives them different ages.
        playing.push_back(sounds.Play(AudioClip::All()[i / 2], {.loop = true, .priority = i == 0 ? 64 : 128}));
        Step();
    }
    // At 192 the newcomer matters less than everything playing and is refused. At 128 it takes the
    // place of sound 1, the oldest of its equals; sound 0 is older still but is kept for its 64.
    EXPECT_FALSE(sounds.Play(Clip("win"), {.priority = 192}));
    EXPECT_TRUE(sounds.Play(Clip("win"), {.priority = 128}));
    EXPECT_FALSE(playing[1]);
    EXPECT_EQ(std::ranges::count(playing, Ref<Sound>()), 1);
}

TEST_F(SoundManagerTest, OnlyPersistentSoundsOutlastASceneLoad) {
    const Ref<Sound> kept = sounds.Play(Clip("coin"), {.loop = true, .persistent = true});
    const Ref<Sound> dropped = sounds.Play(Clip("coin"), {.loop = true});
    Scenes::Register(Template("Next", [](SceneObject&) {}));
    Scenes::Load("Next");
    // The load does not happen within the call, so frames have to pass before the sounds are
    // looked at.
    Step(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

}  // namespace
