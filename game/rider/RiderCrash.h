#pragma once
// The end of a run and the teleport flight, shared by the riders: crash sequence, fall
// crash, quiet end on a "gameover" contact, the flight to the "finaltele" target, and the
// pieces of the game-over screen. They work on the rider's RiderParts.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rider/RiderParts.h"

namespace eng {
class BoxVolume;
class Input;
} // namespace eng

namespace game::rider {

/// Calls ShowAd of the GAds behaviour on the rider object, if it has one.
void showAdOf(eng::GameObject& rider);
/// Makes the rider's volume a trigger (true) or solid (false), if there is one.
void setTrigger(const eng::Ref<eng::BoxVolume>& volume, bool trigger);

/// "dead" = 1, engine sound off, isdead, time scale 0.4, speed 0, speed lines hidden,
/// model and riding camera hidden, crash camera and game-over objects shown, ShowAd.
/// Not guarded: every call runs every step again.
void crashSequence(const RiderParts& p);
/// Hides the HUD, the steering buttons and the pause button, then the crash sequence.
void fallCrash(const RiderParts& p);
/// Falling below this height ends the run (the test is "at or below").
inline constexpr float kFallHeight = -20.0f;
/// "gameover" contact: engine sound off, speed 0, isdead, ShowAd; nothing else.
void quietEnd(const RiderParts& p);
/// The same for a rider with only these pieces (the level rider).
void quietEnd(eng::GameObject& rider, const eng::Ref<eng::AudioSource>& vehicleSound, float& speed, bool& isdead);

enum class Flight { Riding, Flying, Arrived };
/// Flight speed, units per second of game time.
inline constexpr float kTeleportSpeed = 40.0f;
/// One frame of the flight. Riding: the volume is made solid. Flying: models hidden, the
/// target found once ("finaltele"), the rider moved straight towards it by at most
/// 40 x dt, volume a trigger, flight effect on, speed 0, engine sound paused. On arrival
/// `isTele` is cleared and Arrived returned; the rider then shows its bike again, plays
/// its sound and hides the effect later. With no target (none in the scene, or destroyed
/// during the flight) the flight ends at once where the rider is.
Flight teleportStep(const RiderParts& p, float dt);

// ---- Game-over screen -------------------------------------------------------------------

/// Hides the HUD, the pause button and the steering buttons.
void hideRunHud(const RiderParts& p);
/// "Fire1" went down this frame: toggles the object's visibility.
void toggleOnFire1(const eng::Input& input, const eng::ObjectRef& object);
/// Shows the game-over panel with the run's coins, score and the coin total
/// (CoinText[1], ScoreText[1], CoinText[2]).
void fillPanel(const RiderParts& p, const std::string& coins, const std::string& score, const std::string& total);

} // namespace game::rider
