#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderQueue.h"

/// Tells the shadow casters that stand still from those that move, so that the shadow map keeps the first from frame
/// to frame and draws only the others anew. A caster is known by its mesh and its place, so one that moves, or whose
/// mesh changes, is a new caster. It allocates nothing once it has seen as many casters as a frame holds.
class StillCasters {
public:
    /// Half a second at the usual rate: what stops only for a moment is not worth a redrawn map when it goes on.
    static constexpr int kFramesToJoin = 30;

    enum class Kind {
        Kept,    ///< Already in the kept map.
        Joins,   ///< Has stood still for long enough, and goes into the kept map in this frame.
        Moving,  ///< Drawn for this frame only.
    };

    /// Starts a frame. A map fitted anew keeps nothing of the last.
    void Begin(const Mat4& worldToMap);
    Kind Sort(const MeshDraw& draw);
    /// Once all casters of the frame are sorted: whether the kept map has to start over, since it is new or something
    /// in it has moved or gone. It then holds every caster that is `Kept` or `Joins`.
    bool StartsOver() const { return isRefitted_ || foundKept_ < keptBefore_; }
    void End();

private:
    struct Caster {
        std::uint64_t key;
        int stillFrames;  ///< For how many frames before this one it has stood where it is.
    };

    std::vector<Caster> last_;  ///< The last frame's, in key order.
    std::vector<Caster> now_;
    Mat4 worldToMap_{0};
    bool isRefitted_ = true;
    int keptBefore_ = 0;
    int foundKept_ = 0;
};
