#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct AudioClip;
class SceneObject;
class Sound;

/// Plays the scenes' music and the interface's sounds, and applies the player's switches.
class NewAudioController {
public:
    /// Applies the saved switches, then starts the home's or the raid's music, also when its track is muted.
    static void Init(bool isMain);

    static void SetMusicState(bool isMusicOn);
    static void SetSoundState(bool isSoundOn);
    /// Nothing vibrates: that switch only stores its value.
    static void SetVibrationState(bool /*isVibrateOn*/) {}
    static void VibrateDefault() {}

    /// Replaces the running music.
    static void PlayBgm(const AudioClip& clip, float volume);
    static Ref<Sound> PlaySfx(const AudioClip& clip, Vec3 position, Ref<SceneObject> follow = {}, bool isLoop = false);
    static void PlayUI(std::string_view audioName);
    static void PlayUI(const AudioClip& clip);
    static void PlayUI(const AudioClip& clip, bool isLoop);
    static void ClickBtn();

    static void StopAudio(const AudioClip& clip);
    static void StopAudio(Ref<Sound> source);
};
