#include "game/endless/CoinScript.h"

#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/state/StoredKeys.h"

namespace game {

void CoinScript::start() {
    ThePlayer = findWithTag("Player");
    if (eng::GameObject* p = ThePlayer.get())
        if (auto* rider = p->get<MoveMentEndless>()) rider->AddCoin(object());
}

void CoinScript::update() {
    eng::GameObject* p = ThePlayer.get();
    if (!p) return;
    // "magnet" first: it is off nearly always, so most frames make one store read, not two.
    if (store().getInt(keys::kMagnet) != 1 || store().getInt(keys::kDead) != 0) return;
    transform().moveTowards(p->transform().position(), MoveSpeed * time().deltaTime);
}

} // namespace game
