/*
 * Steps trail segments in one pass per scene. add only queues a segment; the next step starts it
 * and files it under its opponent, where it rests until that opponent is killed or gone. New
 * segments are filed before owners are checked, so one whose owner has already ended is handled in
 * the same pass.
 */
#include "game/duel/TrailSteps.h"

#include <algorithm>
#include <memory>

#include "engine/core/Scene.h"
#include "game/duel/EnemyAi.h"
#include "game/duel/trailSuicide.h"

namespace game {

TrailSteps& TrailSteps::of(eng::Scene& scene) {
    if (auto* mine = dynamic_cast<TrailSteps*>(scene.system(eng::WorldSlot::Trails))) return *mine;
    auto made = std::make_unique<TrailSteps>();
    // Taken before the move, which leaves made empty while the object keeps its address.
    TrailSteps& steps = *made;
    scene.setSystem(eng::WorldSlot::Trails, std::move(made));
    return steps;
}

void TrailSteps::add(trailSuicide& segment) { fresh_.emplace_back(&segment); }

std::size_t TrailSteps::followers() const {
    std::size_t n = 0;
    for (const Owner& o : owners_) n += o.segments.size();
    return n;
}

void TrailSteps::startNew() {
    std::vector<eng::Ref<trailSuicide>> waiting;
    for (const eng::Ref<trailSuicide>& ref : fresh_) {
        trailSuicide* s = ref.get();
        if (!s) continue;
        if (!s->isActiveAndEnabled()) { // starts once it is enabled, as a behaviour would
            waiting.push_back(ref);
            continue;
        }
        s->step();                                                   // its start-up and its first step
        if (!s->follows() || s->object().destroyPending()) continue; // no owner: stays as it is
        auto it = std::find_if(owners_.begin(), owners_.end(),
                               [&](const Owner& o) { return o.ai.get() == s->theEnem.get(); });
        if (it == owners_.end()) it = owners_.insert(owners_.end(), Owner{s->theEnem, {}});
        it->segments.push_back(ref);
    }
    // Only the disabled segments stay queued for the next pass.
    fresh_.swap(waiting);
}

bool TrailSteps::endOf(Owner& owner) {
    std::vector<eng::Ref<trailSuicide>> left;
    for (const eng::Ref<trailSuicide>& ref : owner.segments) {
        trailSuicide* s = ref.get();
        if (!s) continue;
        if (s->isActiveAndEnabled()) s->update();
        // A disabled segment is kept unstepped, so its owner stays listed and is tried again next
        // pass.
        if (!s->object().destroyPending()) left.push_back(ref);
    }
    owner.segments.swap(left);
    return owner.segments.empty();
}

void TrailSteps::step(eng::Scene&, float) {
    startNew();
    for (std::size_t i = 0; i < owners_.size();) {
        const EnemyAi* ai = owners_[i].ai.get();
        const bool ended = !ai || ai->hasColide;
        // Erasing moves the next owner into position i, so the index advances only when nothing
        // was removed.
        if (ended && endOf(owners_[i])) owners_.erase(owners_.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

} // namespace game
