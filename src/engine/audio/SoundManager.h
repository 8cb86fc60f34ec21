#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/scene/World.h"

/// Plays clips on three tracks. It is silent, and opens no file, until it is given a device.
class SoundManager : public Referable {
public:
    static constexpr int kMaxSounds = 32;
    static constexpr int kMaxSoundsOfOneClip = 4;

    SoundManager();
    ~SoundManager() override;

    /// Stops everything. With none, the game plays on in silence.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// Empty when every voice is taken by a sound that matters more.
    Ref<Sound> Play(const AudioClip& clip, SoundOptions options = {});
    /// A sound of the world, by its clip's name: on the Sfx track, as loud however far away the camera stands, and
    /// never twice at quite the same pitch. Many in one instant count as one. An unknown name is logged as an error.
    void PlayEffect(std::string_view name, float volume = 1);

    /// The latest sound of that clip that is still playing.
    Ref<Sound> Find(const AudioClip& clip);
    void Stop(Ref<Sound> sound);
    void StopTrack(SoundTrack track);

    /// The sounds of a muted track run on unheard.
    void SetMuted(SoundTrack track, bool muted);
    bool IsMuted(SoundTrack track) const { return muted_[static_cast<std::size_t>(track)]; }

private:
    using Slot = std::optional<Sound>;

    void Update();
    void OnSceneUnloaded();
    Slot* SlotFor(const AudioClip& clip, int priority);
    template <class Condition>
    void StopIf(Condition condition);

    std::unique_ptr<AudioDevice> device_;
    std::array<Slot, kMaxSounds> slots_;
    std::array<bool, static_cast<std::size_t>(SoundTrack::Count)> muted_{};
};
