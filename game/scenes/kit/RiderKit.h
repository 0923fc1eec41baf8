#pragma once
// The parts every rider rig of the game hangs from its rider (endless run and arena): the
// eight bike models, sounds and particle effects, the riding and crash cameras, the crash
// objects (ragdoll, explosion, crash sound) and the rider's own effects (speed lines,
// pickup bursts, the teleport flight).
#include <array>

#include "engine/components/AudioSource.h"
#include "engine/components/Button.h"
#include "engine/components/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/scenes/kit/Kit.h"
#include "game/state/BikeTable.h"

namespace game::scenes::kit {

/// The scene's sky, fog, ambient light and sun from `palette`.
void applyLook(eng::Scene& s, const kit::Palette& palette);
/// The rider object at `start`, tagged "Player", with its character mover and box volume.
eng::GameObject& riderObject(eng::Scene& s, eng::Vec3 start);
/// Where the crash camera stands on its rig: its circle about the ragdoll must stay clear of
/// the scene's solid pieces (the endless run keeps its scenery outside the circle; the arena
/// lifts the camera over its blocks).
struct CrashView {
    float height = 3.2f; ///< above the ragdoll, metres
    float back = 9.0f;   ///< radius of its circle, metres
    float pitch = 15.0f; ///< degrees down
};
/// The crash-camera rig at `start` (hidden until a crash shows it): a camera turning about
/// the ragdoll and showing the selected bike; `second` is the rig's second point, or none.
eng::GameObject& crashCameraRig(eng::Scene& s, const kit::Kit& kit, eng::Vec3 start, eng::GameObject* second,
                                CrashView view = {});
/// A sound on `o` playing `clip`.
eng::AudioSource& sound(eng::GameObject& o, const char* clip, float volume = 1.0f, bool loop = false);
/// A particle effect on `o`.
eng::ParticleEffect& effect(eng::GameObject& o, eng::ParticleEffect::Kind kind, eng::Vec4 color, int count,
                            bool continuous);
/// The eight bikes under `parent`, each with its rider figure when asked, all hidden.
std::array<eng::GameObject*, kBikeCount> bikes(eng::Scene& s, eng::GameObject& parent, const kit::Kit& kit,
                                               bool withRider);
/// A camera object (62 degrees, far clip 1400) under `parent`.
eng::GameObject& camera(eng::Scene& s, const char* name, eng::GameObject* parent, int depth);
/// The ragdoll, explosion and crash sound under the rider, hidden until the crash shows it.
eng::GameObject& crashObjects(eng::Scene& s, eng::GameObject& rider, const kit::Kit& kit);

/// The rider's effects, made by riderEffects.
struct Effects {
    eng::ParticleEffect* speedWarp = nullptr; ///< speed lines; its object hidden until a boost
    eng::ParticleEffect* disc = nullptr;      ///< disc pickup burst
    eng::ParticleEffect* coin = nullptr;      ///< coin pickup burst
    eng::GameObject* fly = nullptr;           ///< teleport flight effect, hidden
};
Effects riderEffects(eng::Scene& s, eng::GameObject& rider, const kit::Kit& kit);

/// Binds the buttons every rider has: steering held left and right, the wheelie held, and
/// the control-mode switch, to the rider's operations of the same names.
template <class Rider>
void bindRidingButtons(eng::Button& left, eng::Button& right, eng::Button& wheelie, eng::Button& toggle, Rider& rider) {
    eng::Ref<Rider> r(&rider);
    left.bindPress([r] {
        if (r) r->LeftDown();
    });
    left.bindRelease([r] {
        if (r) r->LeftUp();
    });
    right.bindPress([r] {
        if (r) r->RightDown();
    });
    right.bindRelease([r] {
        if (r) r->RightUp();
    });
    wheelie.bindPress([r] {
        if (r) r->WheelieDown();
    });
    wheelie.bindRelease([r] {
        if (r) r->WheelieUp();
    });
    toggle.bindClick([r] {
        if (r) r->ToggleControls();
    });
}

} // namespace game::scenes::kit
