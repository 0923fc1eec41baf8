#include "game/duel/MatchCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/state/StoredKeys.h"

namespace game {

void MatchCountdown::start() {
    left_ = Seconds;
    eng::GameObject* o = findWithTag("Player");
    rider_ = eng::Ref<DuelMov>(o ? o->get<DuelMov>() : nullptr);
    DuelMov* rider = rider_.get();
    if (!rider) return;
    // The rider's own tutorial (its per-frame step holds and shows it until it is tapped).
    if (store().getInt(keys::kDuelRules) == 0) rider->istutorial = true;
    store().setInt(keys::kDuelRules, 1);
    if (rider->istutorial) return;
    // Held from this very frame: its frame time, taken before anything started, is dropped.
    engine().time().timeScale = 0.0f;
    engine().time().deltaTime = 0.0f;
}

void MatchCountdown::update() {
    const float real = time().unscaledDeltaTime;
    if (over()) {
        goShown_ += real;
        if (CountText && goShown_ >= GoSeconds) CountText->object().setActive(false);
        return;
    }
    const DuelMov* rider = rider_.get();
    if (rider && rider->istutorial) return; // the tutorial holds the time itself
    if (store().getInt(keys::kPause) != 0) return;
    left_ -= real;
    if (left_ > 0.0f) {
        engine().time().timeScale = 0.0f;
        showCount(std::to_string(static_cast<int>(std::ceil(left_))).c_str());
        return;
    }
    engine().time().timeScale = 1.0f;
    showCount("GO!");
}

void MatchCountdown::showCount(const char* text) {
    if (!CountText) return;
    CountText->object().setActive(true);
    CountText->text = text;
}

} // namespace game
