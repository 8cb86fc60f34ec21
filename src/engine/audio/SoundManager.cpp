/*
 * Keeps the playing sounds in a fixed array of slots. Play asks SlotFor for a place and builds the
 * sound in it, which destroys one that was there. The audio phase of the frame updates the sounds
 * and empties the slots of those that are over; stopping, unloading a scene and changing the
 * device empty slots through the same StopIf.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"

namespace {

/// Seconds. Closer than this, the ear hears two copies of a clip as one that is too loud.
constexpr double kSameInstant = 0.04;
/// Jingles share the music's key, so the variation stays well under a semitone.
constexpr float kPitchVariation = 0.02F;

/// Who is first to lose a voice: the least important sound, and of those the oldest.
bool GivesWayBefore(const Sound& a, const Sound& b) {
    // Priority decides first and age breaks a tie: 200 goes before 128, and of two at 128 the
    // older goes.
    return std::pair(a.Options().priority, a.Age()) > std::pair(b.Options().priority, b.Age());
}

}  // namespace

template <class Condition>
void SoundManager::StopIf(Condition condition) {
    for (Slot& slot : slots_) {
        if (slot && condition(*slot)) slot.reset();
    }
}

SoundManager::SoundManager() {
    World::Current().At(FramePhase::Audio).Add(this, &SoundManager::Update);
    Scenes::OnUnloaded().Add(this, &SoundManager::OnSceneUnloaded);
}

SoundManager::~SoundManager() = default;

void SoundManager::SetDevice(std::unique_ptr<AudioDevice> device) {
    // The voices must be gone before the device they belong to is destroyed.
    StopIf([](const Sound&) { return true; });
    device_ = std::move(device);
}

Ref<Sound> SoundManager::Play(const AudioClip& clip, SoundOptions options) {
    Slot* slot = SlotFor(clip, options.priority);
    if (!slot) return nullptr;
    // Read here because the next line moves the options away.
    const bool muted = IsMuted(options.track);
    return slot->emplace(clip, std::move(options), device_.get(), muted);
}

void SoundManager::PlayEffect(std::string_view name, float volume) {
    const AudioClip* clip = AudioClip::Find(name);
    if (!clip) return Log::Error("There is no sound named \"{}\"", name);
    if (const Ref<Sound> latest = Find(*clip); latest && latest->Age() < kSameInstant) return;
    const float pitch = device_ ? 1 + Random::Cosmetic().Range(-kPitchVariation, kPitchVariation) : 1;
    Play(*clip, {.volume = volume, .pitch = pitch});
}

Ref<Sound> SoundManager::Find(const AudioClip& clip) {
    Sound* latest = nullptr;
    for (Slot& slot : slots_) {
        if (slot && &slot->Clip() == &clip && (!latest || slot->Age() < latest->Age())) latest = &*slot;
    }
    return latest;
}

void SoundManager::Stop(Ref<Sound> sound) {
    StopIf([sound](const Sound& playing) { return &playing == sound.Get(); });
}

void SoundManager::StopTrack(SoundTrack track) {
    StopIf([track](const Sound& sound) { return sound.Options().track == track; });
}

void SoundManager::SetMuted(SoundTrack track, bool muted) {
    muted_[static_cast<std::size_t>(track)] = muted;
    // Applied at once, because Update does not mix sounds without a spatial blend again.
    for (Slot& slot : slots_) {
        if (slot && slot->Options().track == track) slot->Mix(muted);
    }
}

void SoundManager::Update() {
    // The condition does the frame's work as well: it remixes the sound and feeds its stream
    // before it tells whether the sound goes on.
    StopIf([this](Sound& sound) { return !sound.Update(IsMuted(sound.Options().track)); });
}

void SoundManager::OnSceneUnloaded() {
    StopIf([](const Sound& sound) { return !sound.Options().persistent; });
}

SoundManager::Slot* SoundManager::SlotFor(const AudioClip& clip, int priority) {
    const auto playsClip = [&](const Slot& slot) { return slot && &slot->Clip() == &clip; };
    const bool clipIsCrowded = std::ranges::count_if(slots_, playsClip) >= kMaxSoundsOfOneClip;
    Slot* weakest = nullptr;
    for (Slot& slot : slots_) {
        // With four copies playing, a fifth must replace one of them, so free slots are passed
        // over too.
        if (clipIsCrowded && !playsClip(slot)) continue;
        if (!slot) return &slot;
        // A lower number matters more: a new sound at 128 cannot replace one at 100, but can
        // replace another at 128.
        if (slot->Options().priority < priority) continue;
        if (!weakest || GivesWayBefore(*slot, **weakest)) weakest = &slot;
    }
    return weakest;
}
