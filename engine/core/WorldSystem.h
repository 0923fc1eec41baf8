#pragma once
// A system of the world that advances once per frame on scaled frame time: physics,
// animation state machines, navigation agents, trails. A scene holds one per slot and
// steps them at fixed places of its frame (see Engine.h for the whole frame).
namespace eng {

class Scene;

/// The slots of a scene's world systems. They run in this order, at two places of the
/// frame: Physics before the per-frame steps (its contacts are delivered right after it),
/// then Animation, Navigation and Trails after the timed routines. Agents move after the
/// per-frame steps that set their destinations, so a path asked for in a frame is planned
/// and walked in that same frame, and trails lie where their riders ended the frame.
enum class WorldSlot { Physics, Animation, Navigation, Trails };
inline constexpr int kWorldSlots = 4;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// One frame of `deltaTime` scaled seconds (0 while the game is paused).
    virtual void step(Scene& scene, float deltaTime) = 0;
};

} // namespace eng
