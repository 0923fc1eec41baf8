#include "game/duel/MagnetCoins.h"

#include "engine/core/Scene.h"
#include "game/endless/CoinScript.h"

namespace game {

void MagnetCoins::gather(eng::Scene& scene) {
    coins_.clear();
    // A coin not yet started keeps its own step: switched off, it would start a frame late.
    for (CoinScript* c : scene.all<CoinScript>())
        if (c->started()) coins_.emplace_back(c);
    on_ = true;
    attract(false);
}

void MagnetCoins::attract(bool on) {
    on_ = on;
    std::erase_if(coins_, [](const eng::Ref<CoinScript>& c) { return !c; });
    for (const eng::Ref<CoinScript>& c : coins_) c->setEnabled(on);
}

} // namespace game
