/*
 * Turns requests for music, effects and interface sounds into calls on the `SoundManager` service.
 * Sounds known by name or address pass through `LoadThenPlay` and start once their clip has
 * arrived, while clips already at hand play at once. The controller holds no state: the switches
 * become mutes on the service's tracks.
 */
#include "game/services/NewAudioController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/services/AudioAssets.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/audio/SoundPlayPresets.h"

using Vantor::SoundPlayPresets;

namespace {

constexpr const char* kHomeMusic = "Assets/Arts/Audios/bgm_main.ogg";
constexpr const char* kRaidMusic = "Assets/Arts/Audios/bgm_game.ogg";
constexpr const char* kClick = "Assets/Arts/Audios/ui_button_click.ogg";

// `play` is a plain function pointer, so a lambda passed here cannot capture anything. `Init`
// therefore writes its volume of 1 inside the lambda.
void LoadThenPlay(const std::string& address, void (*play)(const AudioClip&)) {
    // The address is captured by value because the callback may run after the caller's string is
    // gone.
    Vantor::AssetsManager::LoadAssetAsync<AudioClip>(address, [address, play](const AudioClip* clip) {
        if (!clip) return Log::Error("There is no sound at {}", address);
        play(*clip);
    });
}

}  // namespace

void NewAudioController::Init(bool isMain) {
    SetMusicState(GameData::IsMusicOn());
    SetSoundState(GameData::IsSfxOn());
    LoadThenPlay(isMain ? kHomeMusic : kRaidMusic, [](const AudioClip& clip) { PlayBgm(clip, 1); });
}

void NewAudioController::SetMusicState(bool isMusicOn) {
    Service<SoundManager>().SetMuted(SoundTrack::Music, !isMusicOn);
}

// One switch covers two tracks, so the interface's sounds fall silent together with the effects.
void NewAudioController::SetSoundState(bool isSoundOn) {
    Service<SoundManager>().SetMuted(SoundTrack::Sfx, !isSoundOn);
    Service<SoundManager>().SetMuted(SoundTrack::UI, !isSoundOn);
}

void NewAudioController::PlayBgm(const AudioClip& clip, float volume) {
    SoundOptions options = SoundPlayPresets::Music();
    options.volume = volume;
    // The track must be stopped before the new clip starts, or the stop would end the new music
    // too.
    Service<SoundManager>().StopTrack(SoundTrack::Music);
    Service<SoundManager>().Play(clip, std::move(options));
}

Ref<Sound> NewAudioController::PlaySfx(const AudioClip& clip, Vec3 position, Ref<SceneObject> follow, bool isLoop) {
    SoundOptions options = SoundPlayPresets::Sfx();
    options.position = position;
    options.follow = follow;
    options.loop = isLoop;
    return Service<SoundManager>().Play(clip, std::move(options));
}

void NewAudioController::PlayUI(std::string_view audioName) {
    // The parameter type of `LoadThenPlay` selects the overload of `PlayUI` that takes a clip
    // alone.
    LoadThenPlay(AudioAddress(audioName), PlayUI);
}

void NewAudioController::PlayUI(const AudioClip& clip) {
    Service<SoundManager>().Play(clip, SoundPlayPresets::UI());
}

void NewAudioController::PlayUI(const AudioClip& clip, bool isLoop) {
    Service<SoundManager>().Play(clip, {.track = SoundTrack::UI, .loop = isLoop});
}

void NewAudioController::ClickBtn() {
    LoadThenPlay(kClick, PlayUI);
}

void NewAudioController::StopAudio(const AudioClip& clip) {
    StopAudio(Service<SoundManager>().Find(clip));
}

void NewAudioController::StopAudio(Ref<Sound> source) {
    Service<SoundManager>().Stop(source);
}
