#include "game/endless/TileSpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/endless/BoxSpawner.h"
#include "game/endless/CoinScript.h"
#include "game/endless/Timebody.h"

namespace game {

namespace {

/// Hides what the box spawners on `o` and below it released.
void hideReleasedBelow(const eng::GameObject& o) {
    if (auto* spawner = o.get<BoxSpawner>()) spawner->hideReleased();
    for (const eng::Transform* child : o.transform().children()) hideReleasedBelow(child->object());
}

/// What hiding leaves alone, wherever it lies: a coin, which the magnet draws towards the
/// rider from any distance, and a teleport's gate, which a teleport looks for by its tag
/// among the active objects.
bool staysShown(const eng::GameObject& o) { return o.get<CoinScript>() || o.compareTag("finaltele"); }

bool holdsShown(const eng::GameObject& o) {
    if (staysShown(o)) return true;
    for (const eng::Transform* child : o.transform().children())
        if (holdsShown(child->object())) return true;
    return false;
}

/// Hides `o` whole, or, when something below it stays shown, every part of it but that.
void hideAllBut(eng::GameObject& o) {
    if (staysShown(o)) return;
    if (!holdsShown(o)) {
        o.setActive(false);
        hideReleasedBelow(o);
        return;
    }
    for (const eng::Transform* child : o.transform().children()) hideAllBut(child->object());
}

/// The least z the rider can be at from now on: where it is, or the earliest pose a
/// rewind can take it back to (it rides forward otherwise).
float leastReachableZ(const eng::GameObject& rider) {
    const float z = rider.transform().position().z;
    const Timebody* rewind = rider.get<Timebody>();
    return rewind ? std::min(z, rewind->lowestZ()) : z;
}

} // namespace

void TileSpawner::start() {
    activetiles.clear();
    hidden_ = 0;
    if (tileprefabs.empty()) {
        // Nothing can be placed: say so once and stay out of the way for the whole run.
        inert_ = true;
        log().write(object().name() + ": no tile templates, nothing will be placed");
        return;
    }
    const int n = startTileCount();
    for (int i = 0; i < n; ++i) Firsttile();
}

void TileSpawner::update() {
    if (inert_) return;
    eng::GameObject* player = ThePlayer.get();
    if (!player) return;
    const float z = player->transform().position().z;
    hideBehind(leastReachableZ(*player));
    beforeSpawnTest(z);
    if (z - safazone > spawnx - tilelenght * static_cast<float>(amntoftiles)) spawnCycle();
}

void TileSpawner::Firsttile() {
    if (inert_) return;
    place(tileprefabs[static_cast<std::size_t>(firstTileIndex())], spawnx);
    spawnx += tilelenght;
}

void TileSpawner::spawntile() {
    if (inert_) return;
    place(tileprefabs[static_cast<std::size_t>(Randomprefabindex())], spawnx);
    spawnx += tilelenght;
}

int TileSpawner::Randomprefabindex() { return randomIndexOtherThanLast(tileprefabs.size()); }

void TileSpawner::Delettile() {
    if (activetiles.empty()) return;
    if (eng::GameObject* oldest = activetiles.front().get()) destroy(*oldest);
    activetiles.pop_front();
    if (hidden_ > 0) --hidden_;
}

void TileSpawner::hideBehind(float leastZ) {
    if (hidden_ > activetiles.size()) hidden_ = 0; // the list was started again
    while (hidden_ < activetiles.size()) {
        eng::GameObject* copy = activetiles[hidden_].get();
        if (copy && copy->transform().position().z + tilelenght > leastZ - restbehind) break;
        if (copy) hideAllBut(*copy);
        ++hidden_;
    }
}

eng::GameObject& TileSpawner::place(const eng::Prefab& prefab, float z) {
    eng::GameObject& copy = scene().instantiate(prefab);
    copy.transform().setParent(&transform(), true);
    // Set after parenting, so z stays a world position wherever the spawner stands.
    copy.transform().setPosition(eng::Vec3(0.0f, 0.0f, z));
    activetiles.emplace_back(&copy);
    return copy;
}

int TileSpawner::randomIndexOtherThanLast(std::size_t count) {
    // A single template has no alternative, and the loop below would never end on a repeat.
    if (count < 2) return 0;
    return randomIndexOtherThanLast(0, static_cast<int>(count) - 1);
}

int TileSpawner::randomIndexOtherThanLast(int lo, int hi) {
    int pick;
    // The range excludes its upper end, hence hi + 1. Callers need lo below hi: with one possible
    // value equal to the last pick, the loop would not finish.
    do pick = random().range(lo, hi + 1);
    while (pick == lastprefabindex);
    lastprefabindex = pick;
    return pick;
}

} // namespace game
