#pragma once

#include "engine/core/TypeName.h"
#include "support/MatchTest.h"

/// A match whose canvas also holds a page or widget that no shipped scene does.
class ReserveTest : public MatchTest {
protected:
    /// Starts the match with the catalogue's template of `T` on top, and returns that, still hidden.
    template <class T>
    T& Place(const std::function<void()>& prepareSave = [] {}) {
        return *StartMatchWith(TypeName<T>(), prepareSave).template Get<T>();
    }

    bool Reads(const std::string& text) const { return player.Sees(Target::Text(text)); }

private:
    SceneObject& StartMatchWith(const std::string& className, const std::function<void()>& prepareSave);
};
