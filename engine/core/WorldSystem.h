#pragma once
// A system of the world that advances once per frame on scaled frame time: physics,
// animation state machines, navigation agents, trails. A scene holds one per slot and
// steps them at fixed places of its frame (see Engine.h for the whole frame).
namespace eng {

class Scene;

/// The slots of a scene's world systems. They run in this order, at two places of the
/// frame: Physics and Navigation before the per-frame steps (the contacts of the physics
/// step are delivered between the two), Animation and Trails after the timed routines.
enum class WorldSlot { Physics, Navigation, Animation, Trails };
inline constexpr int kWorldSlots = 4;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// One frame of `deltaTime` scaled seconds (0 while the game is paused).
    virtual void step(Scene& scene, float deltaTime) = 0;
};

} // namespace eng
