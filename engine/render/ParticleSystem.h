#pragma once
// Particles of the scene's particle effects, simulated on the CPU in scaled time (they
// freeze while the game is paused). The renderer draws what `instances` returns.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/components/ParticleEffect.h"
#include "engine/core/Math.h"

namespace eng {

class Scene;
struct Life;

/// One particle as drawn: a camera-facing quad, or a streak along `stretch` when it is not zero.
struct ParticleInstance {
    Vec3 position{0.0f};
    float size = 0.1f; ///< half width
    Vec4 color{1.0f};
    Vec3 stretch{0.0f}; ///< world vector from the streak's centre to its head
    float pad = 0.0f;
};

class ParticleSystem {
public:
    /// Most particles alive at once across all effects.
    static constexpr std::size_t kMaxParticles = 20000;

    /// Emits for every effect of `scene` (counts scaled by `countScale`), then moves and
    /// ages every particle by `dt` seconds.
    void update(const Scene& scene, float dt, float countScale);
    /// Glowing particles (drawn adding light) and dusty ones (drawn blended over).
    [[nodiscard]] const std::vector<ParticleInstance>& additive() const { return additive_; }
    [[nodiscard]] const std::vector<ParticleInstance>& blended() const { return blended_; }
    [[nodiscard]] std::size_t alive() const { return alive_; }
    /// Forgets every particle and emitter (a new scene).
    void clear();

private:
    struct Particle {
        Vec3 pos{0.0f}, vel{0.0f};
        float age = 0.0f, life = 1.0f;
        float size0 = 0.1f, size1 = 0.0f;
        Vec4 color0{1.0f}, color1{1.0f, 1.0f, 1.0f, 0.0f};
        float gravity = 0.0f;
        float streak = 0.0f; ///< seconds of velocity the streak spans
        bool additive = true;
        bool pulse = false;
    };
    struct Emitter {
        std::weak_ptr<Life> life;
        std::uint32_t serial = 0;
        bool seen = false;
        bool local = false;
        float carry = 0.0f;
        Mat4 world{1.0f};
        std::vector<Particle> particles;
    };

    void emit(Emitter& e, const ParticleEffect& fx, int count);
    Particle spawn(const ParticleEffect& fx, const Emitter& e, int index, int count);
    void step(Emitter& e, float dt);
    void output(const Emitter& e);
    float rand01();
    Vec3 randDir();

    std::unordered_map<const ParticleEffect*, Emitter> emitters_;
    std::vector<Emitter> orphans_; ///< world particles of effects whose object is gone
    std::vector<ParticleInstance> additive_, blended_;
    std::size_t alive_ = 0;
    std::uint64_t rng_ = 0x9E3779B97F4A7C15ull;
};

} // namespace eng
