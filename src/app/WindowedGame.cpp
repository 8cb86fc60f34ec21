/*
 * Assembles the game in the member world before it opens a window, so faulty tables or an unusable
 * save throw while there is none; the speakers come last.
 */
#include "app/WindowedGame.h"

#include "app/AssembleGame.h"
#include "content/Content.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/scene/Scenes.h"

WindowedGame::WindowedGame(const GameOptions& options) {
    if (auto notice = AssembleGame(options)) ShowSaveNotice(std::move(*notice));
    window_.emplace("Top Floor", options.size);
    window_->SetIcon(AssetPaths::Built() / "sprites/Scene/AppIcon.png");
    Service<SoundManager>().SetDevice(AudioDevice::OpenSpeakers());
}
