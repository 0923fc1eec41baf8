/*
 * Simulates particles on the CPU and turns them into two lists of instances, one additive and one
 * blended. Each update() first sorts out emitters whose object is gone, then emits new particles
 * for the scene's effects, and last steps and outputs every emitter and orphan. An emitter
 * remembers the effect's last play serial and a fraction of a particle between frames. alive_
 * counts the particles in emitters_ and orphans_ together and enforces the cap, so code that adds
 * or removes particles must adjust it too.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {

using Kind = ParticleEffect::Kind;

/// Effects whose particles travel with their object (lines around a moving rider).
bool movesWithObject(Kind k) { return k == Kind::SpeedLines || k == Kind::Sparkle; }

Vec4 withAlpha(Vec4 c, float a) { return {c.r, c.g, c.b, a}; }

} // namespace

// Xorshift generator: its state must never be 0, or it would stay there. The top 24 bits fit a
// float exactly, so the result is at least 0 and below 1.
float ParticleSystem::rand01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return static_cast<float>(rng_ >> 40) / static_cast<float>(1u << 24);
}

// An even height z with an even angle spreads directions evenly over the sphere; the max() keeps
// rounding from giving sqrt a negative number.
Vec3 ParticleSystem::randDir() {
    const float z = rand01() * 2.0f - 1.0f;
    const float a = rand01() * 6.2831853f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

void ParticleSystem::clear() {
    emitters_.clear();
    orphans_.clear();
    additive_.clear();
    blended_.clear();
    alive_ = 0;
}

ParticleSystem::Particle ParticleSystem::spawn(const ParticleEffect& fx, const Emitter& e, int index, int count) {
    Particle p;
    // The floor keeps p.life above zero, which output() divides by.
    const float life = std::max(fx.lifetime, 0.05f);
    const float speed = fx.speed;
    const float size = std::max(fx.size, 0.01f);
    // Local particles live in object space and get the world matrix in output(); the others start
    // at the object's world position and stay independent of it.
    const Vec3 origin = e.local ? Vec3(0.0f) : Vec3(e.world[3]);
    // A lifetime of 2 s gives particles of 1.4 to 2.6 s.
    p.life = life * (0.7f + 0.6f * rand01());
    p.pos = origin;
    switch (fx.kind) {
    case Kind::Burst:
        p.vel = randDir() * speed * (0.5f + 0.5f * rand01());
        p.gravity = 4.0f;
        p.size0 = size * (0.6f + 0.6f * rand01());
        p.size1 = 0.0f;
        p.color0 = fx.color;
        p.color1 = withAlpha(fx.color, 0.0f);
        p.streak = 0.04f;
        break;
    case Kind::SpeedLines: {
        const float a = rand01() * 6.2831853f;
        const float r = 1.2f + 3.0f * rand01();
        // Lines start on a flattened ring 1.2 to 4.2 units wide in radius, 4 to 14 units ahead on
        // +z, and run towards -z; a speed of 5 gives 20 units per second.
        p.pos = Vec3(r * std::cos(a), 0.8f + r * std::sin(a) * 0.7f, 4.0f + 10.0f * rand01());
        p.vel = Vec3(0, 0, -std::max(speed, 1.0f) * 4.0f);
        p.size0 = p.size1 = size * 0.12f;
        p.color0 = withAlpha(fx.color, fx.color.a * 0.8f);
        p.color1 = withAlpha(fx.color, 0.0f);
        p.streak = 0.05f;
        break;
    }
    case Kind::Sparkle:
        p.pos = randDir() * (0.4f + 1.2f * rand01()) + Vec3(0, 0.8f, 0);
        p.vel = randDir() * speed * 0.15f;
        p.size0 = p.size1 = size * (0.5f + 0.7f * rand01());
        p.color0 = fx.color;
        p.color1 = withAlpha(fx.color, 0.0f);
        p.pulse = true;
        break;
    case Kind::Flame: {
        const Vec3 d = randDir();
        // Only the horizontal part of the direction is used, so flames start in a flat patch at
        // the origin's height.
        p.pos = origin + Vec3(d.x, 0.0f, d.z) * size * 2.0f;
        p.vel = Vec3(d.x * 0.3f, 1.0f, d.z * 0.3f) * speed * (0.4f + 0.4f * rand01());
        p.size0 = size * (1.0f + 0.8f * rand01());
        p.size1 = size * 0.2f;
        p.color0 = Vec4(1.0f, 0.95f, 0.6f, 1.0f);
        // The effect's colour tints only the end of a flame; the start is a fixed pale yellow.
        p.color1 = withAlpha(fx.color * Vec4(1.0f, 0.4f, 0.2f, 1.0f), 0.0f);
        break;
    }
    case Kind::Smoke: {
        const Vec3 d = randDir();
        p.pos = origin + Vec3(d.x, 0.0f, d.z) * size;
        p.vel = Vec3(d.x * 0.4f, 1.0f, d.z * 0.4f) * speed * (0.15f + 0.15f * rand01());
        p.size0 = size;
        p.size1 = size * 3.0f;
        p.color0 = withAlpha(fx.color, fx.color.a * 0.55f);
        p.color1 = withAlpha(fx.color, 0.0f);
        p.additive = false;
        break;
    }
    case Kind::Explosion: {
        // A hot core, sparks flying out and smoke left behind, in that mix.
        const float share = static_cast<float>(index) / static_cast<float>(std::max(count, 1));
        const Vec3 d = randDir();
        if (share < 0.5f) {
            p.vel = d * speed * (0.3f + 0.5f * rand01());
            p.size0 = size * (2.0f + 2.0f * rand01());
            p.size1 = size * 0.5f;
            p.color0 = Vec4(1.0f, 0.9f, 0.5f, 1.0f);
            p.color1 = withAlpha(fx.color, 0.0f);
            p.life *= 0.7f;
        } else if (share < 0.75f) {
            p.vel = d * speed * (1.2f + rand01());
            p.gravity = 6.0f;
            p.size0 = p.size1 = size * 0.3f;
            p.color0 = Vec4(1.0f, 0.8f, 0.3f, 1.0f);
            p.color1 = Vec4(1.0f, 0.3f, 0.1f, 0.0f);
            p.streak = 0.05f;
        } else {
            p.vel = d * speed * 0.25f + Vec3(0, speed * 0.2f, 0);
            p.size0 = size * 2.0f;
            p.size1 = size * 5.0f;
            p.color0 = Vec4(0.25f, 0.23f, 0.22f, 0.7f);
            p.color1 = Vec4(0.4f, 0.4f, 0.4f, 0.0f);
            p.additive = false;
            p.life *= 1.8f;
        }
        break;
    }
    }
    return p;
}

void ParticleSystem::emit(Emitter& e, const ParticleEffect& fx, int count) {
    // Particles over the cap are dropped, not queued; a count of 0 or less emits nothing.
    for (int i = 0; i < count && alive_ < kMaxParticles; ++i, ++alive_) e.particles.push_back(spawn(fx, e, i, count));
}

void ParticleSystem::step(Emitter& e, float dt) {
    for (Particle& p : e.particles) {
        p.age += dt;
        p.vel.y -= p.gravity * dt;
        p.pos += p.vel * dt;
    }
    const std::size_t before = e.particles.size();
    std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });
    alive_ -= before - e.particles.size();
}

void ParticleSystem::output(const Emitter& e) {
    for (const Particle& p : e.particles) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        ParticleInstance out;
        // With w = 1 the point takes the object's translation; the velocity below uses w = 0 and
        // is only turned and scaled.
        out.position = e.local ? Vec3(e.world * Vec4(p.pos, 1.0f)) : p.pos;
        float size = glm::mix(p.size0, p.size1, t);
        // The sine is 0 at birth, 1 at half life and 0 again at the end, so sparkles swell and
        // fade.
        if (p.pulse) size *= std::sin(3.14159265f * t);
        out.size = size;
        out.color = glm::mix(p.color0, p.color1, t);
        if (p.streak > 0.0f) {
            const Vec3 v = e.local ? Vec3(e.world * Vec4(p.vel, 0.0f)) : p.vel;
            // A velocity of 20 with a streak of 0.05 s gives a stretch 1 unit long.
            out.stretch = v * p.streak;
        }
        (p.additive ? additive_ : blended_).push_back(out);
    }
}

void ParticleSystem::update(const Scene& scene, float dt, float countScale) {
    additive_.clear();
    blended_.clear();
    // Emitters whose object is gone: world particles live out their time, the rest vanish.
    for (auto it = emitters_.begin(); it != emitters_.end();) {
        // This must come before the effects are looked up: a new effect may sit at a dead one's
        // address and would inherit its emitter. The key is not dereferenced here.
        if (!it->second.life.expired()) {
            ++it;
            continue;
        }
        if (it->second.local) alive_ -= it->second.particles.size();
        else if (!it->second.particles.empty()) orphans_.push_back(std::move(it->second));
        it = emitters_.erase(it);
    }
    for (ParticleEffect* fx : scene.all<ParticleEffect>()) {
        Emitter& e = emitters_[fx];
        if (!e.seen) {
            e.seen = true;
            e.life = fx->life();
            e.local = movesWithObject(fx->kind);
            // An effect already playing when first seen gets a serial one behind, so its burst
            // fires in this update; one that is not playing starts level and waits for the next
            // play.
            e.serial = fx->isPlaying() ? fx->playSerial() - 1 : fx->playSerial();
        }
        e.world = fx->transform().localToWorld();
        // A disabled effect stops emitting, but its living particles are still stepped below.
        if (!fx->isActiveAndEnabled()) continue;
        const float scaled = static_cast<float>(std::max(fx->count, 0)) * std::max(countScale, 0.0f);
        if (fx->continuous) {
            if (fx->isPlaying()) {
                // For continuous effects the count is per second. At 30 and dt 0.016 the carry
                // goes 0.48, 0.96, 1.44, which emits one particle and keeps 0.44.
                e.carry += scaled * dt;
                const int n = static_cast<int>(e.carry);
                e.carry -= static_cast<float>(n);
                emit(e, *fx, n);
            }
            // Keeping the serial level stops an old play from firing a burst once continuous is
            // turned off.
            e.serial = fx->playSerial();
        } else if (fx->playSerial() != e.serial) {
            e.serial = fx->playSerial();
            // Rounding up keeps small bursts visible at low quality: 3 x 0.25 = 0.75 still emits
            // one.
            emit(e, *fx, static_cast<int>(std::ceil(scaled)));
        }
    }
    for (auto& [fx, e] : emitters_) {
        step(e, dt);
        output(e);
    }
    for (Emitter& o : orphans_) {
        step(o, dt);
        output(o);
    }
    std::erase_if(orphans_, [](const Emitter& o) { return o.particles.empty(); });
}

} // namespace eng
