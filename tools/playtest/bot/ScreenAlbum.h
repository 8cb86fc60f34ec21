#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

/// Keeps a numbered picture of each screen of a run, the first time that it has settled, and one of the thickest crowd
/// of a fight that it has seen.
class ScreenAlbum {
public:
    explicit ScreenAlbum(std::filesystem::path folder);

    /// After every frame.
    void Look();

private:
    std::string NameOfScreen();
    void LookForCrowd();

    std::filesystem::path folder_;
    std::map<std::string, std::size_t> tutorialSteps_;  ///< By what the step says.
    std::set<std::string> kept_;
    std::string screen_;
    float shownSeconds_ = 0;
    std::size_t largestCrowd_ = 0;  ///< Units.
};
