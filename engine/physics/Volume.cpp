/*
 * Turns setter calls and object changes into queued updates of the volume's PhysicsBody. Setters
 * return early when the value stays the same, and before attachment they only store it, since
 * queue() does nothing without a body_. Changes to the shape also mark the built one invalid.
 */
#include "engine/physics/Volume.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsImpl.h"

namespace eng {

Volume::~Volume() {
    if (body_) scene().physics().impl().remove(body_);
}

void Volume::setTrigger(bool on) {
    if (on == trigger_) return;
    trigger_ = on;
    queue();
}

void Volume::setLayer(int layer) {
    if (layer < 0 || layer >= PhysicsWorld::kLayers) {
        // Refused rather than clamped, so layer_ holds a valid layer at all times.
        engine().log().write("Volume on \"" + object().name() + "\": layer " + std::to_string(layer) +
                             " is outside 0..31; it stays on layer " + std::to_string(layer_));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    queue();
}

void Volume::setCenter(Vec3 c) {
    if (c == center_) return;
    center_ = c;
    shapeChanged(); // a rigid body's shape holds the offset
}

bool Volume::inWorld() const { return body_ && body_->inWorld; }
bool Volume::isMoving() const { return body_ && body_->moving; }

void Volume::shapeChanged() {
    if (!body_) return;
    // Cleared before queuing, so the update finds the shape out of date; trigger and layer changes
    // leave this flag alone.
    body_->shapeValid = false;
    queue();
}

void Volume::queue() {
    if (body_) scene().physics().impl().queue(*body_);
}

void Volume::onAttached() {
    body_ = scene().physics().impl().add(*this, PhysicsBody::Kind::Volume);
    wantWorldChanges();
}

void Volume::onDestroyed() { scene().physics().impl().remove(body_); }
void Volume::onEnabledChanged() { queue(); }
void Volume::onWorldChanged() { queue(); }

} // namespace eng
