#pragma once
// Every key the game keeps in the settings store, declared once: its type, the value a read
// returns while it is absent, and what it means. Keys are case-sensitive. A key is always
// read with the type it is written with.
#include <array>
#include <string_view>

#include "game/state/BikeTable.h"

namespace game::keys {

/// The value type a key is written and read with.
enum class KeyType { Int, Float, String };

// ---- Progress and purse: kept across launches --------------------------------------------

/// int, default 0: the coin purse; every change goes through addCoins (Purse.h).
inline constexpr std::string_view kTotalCoins = "totalcoins";
/// int, default 0: the selected bike, 0..7 (1 on first launch); other values show no bike.
inline constexpr std::string_view kSelect = "select";

/// int, default 0: "<N>bought", 1 once bike N is owned. Bike 1 is always owned and has no
/// key: kBought(1), like any index outside 0..7, is empty.
[[nodiscard]] constexpr std::string_view kBought(int bike) {
    constexpr std::array<std::string_view, kBikeCount> names{"0bought", "",        "2bought", "3bought",
                                                             "4bought", "5bought", "6bought", "7bought"};
    return bike >= 0 && bike < kBikeCount ? names[static_cast<std::size_t>(bike)] : std::string_view{};
}

/// int, default 0: "level<N>", 1 once level N (2..7) is unlocked; empty outside 2..7.
[[nodiscard]] constexpr std::string_view kLevelUnlocked(int level) {
    constexpr std::array<std::string_view, 6> names{"level2", "level3", "level4", "level5", "level6", "level7"};
    return level >= 2 && level <= 7 ? names[static_cast<std::size_t>(level - 2)] : std::string_view{};
}

/// int, default 0: "passed<N>", 1 once the first-win reward of level N - 1 is paid (N in
/// 2..7); empty outside 2..7.
[[nodiscard]] constexpr std::string_view kPassed(int level) {
    constexpr std::array<std::string_view, 6> names{"passed2", "passed3", "passed4", "passed5", "passed6", "passed7"};
    return level >= 2 && level <= 7 ? names[static_cast<std::size_t>(level - 2)] : std::string_view{};
}

/// float, default 0.0: best endless score.
inline constexpr std::string_view kBestScore = "bestscore";
/// float, default 0.0: sum of all endless runs' final scores; nothing displays it.
inline constexpr std::string_view kScore = "score";
/// int, default 0: best arena kill score.
inline constexpr std::string_view kBestKills = "BestKills";
/// int, default 0: lives, 0..10 (10 on first launch); no operation lowers it; added to
/// through addToCounter.
inline constexpr std::string_view kEnergy = "energy";

// ---- Preferences and one-time markers ---------------------------------------------------

/// int, default 0: 0 on the first launch, 2 once the first-launch defaults are written.
inline constexpr std::string_view kBegin = "begin";
/// int, default 0: 1 once the first endless or duel run has started; 0 shows the tutorial.
inline constexpr std::string_view kBegin1 = "begin1";
/// int, default 0: 1 once the duel's rules (its tutorial) have been shown, whichever mode
/// was played first.
inline constexpr std::string_view kDuelRules = "duelrules";
/// int, default 0: steering mode, 1 tilt, 0 on-screen buttons (1 on first launch); any
/// other value keeps the mode last shown.
inline constexpr std::string_view kControls = "controls";
/// float, default 0.0: duel steering sensitivity; 2.0 after the first run, then the arena
/// slider's value.
inline constexpr std::string_view kSteer = "steer";
/// int, default 0: 0 sound on, 1 sound off; other values change nothing.
inline constexpr std::string_view kMusic = "music";
/// float, default 1.0: the player's master volume 0..1 (settings panel).
inline constexpr std::string_view kMasterVolume = "mastervolume";
/// float, default 0.7: the music's volume 0..1 (settings panel).
inline constexpr std::string_view kMusicVolume = "musicvolume";
/// float, default 0.0: the sideways tilt reading that counts as level (tilt calibration).
inline constexpr std::string_view kTiltZero = "tiltzero";
/// int, default 0: 1 turns tilt steering round.
inline constexpr std::string_view kInvertTilt = "inverttilt";
/// int, default 0: the interface's text size, 0 normal, 1 large, 2 larger; other values
/// read as normal (AccessibilitySettings.h).
inline constexpr std::string_view kTextSize = "textsize";
/// int, default 0: 1 puts the steering buttons right and wheelie and jump left.
inline constexpr std::string_view kLeftHanded = "lefthanded";
/// int, default 0: 1 holds interface animations and spinning pickups still.
inline constexpr std::string_view kReducedMotion = "reducedmotion";
/// int, default 0: 1 hides the ghosts (the best run beside the rider in a level race, the
/// best run's gate in the endless run).
inline constexpr std::string_view kGhostsOff = "ghostsoff";
/// string, default "": "no" once the rate-prompt counter is set up.
inline constexpr std::string_view kFirstTimeRater = "FirstTimeRater1";
/// string, default "": decimal text, launches left before the rate prompt shows.
inline constexpr std::string_view kCounterRater = "CounterRater1";
/// int, default 0: arena matches begun; nothing reads it. Added to through addToCounter
/// (StoredCounter.h), as every stored counter is.
inline constexpr std::string_view kStart = "Start";

// ---- Run flags: reset when a rider starts ------------------------------------------------

/// int, default 0: 1 once the rider has crashed or fallen in this run.
inline constexpr std::string_view kDead = "dead";
/// int, default 0: 1 while the run is paused.
inline constexpr std::string_view kPause = "pause";
/// int, default 0: 1 while a speed boost runs (boxes become pass-through).
inline constexpr std::string_view kBoost = "boost";
/// int, default 0: 1 while the magnet draws coins.
inline constexpr std::string_view kMagnet = "magnet";
/// int, default 0: kills of the current arena match (added to through addToCounter).
inline constexpr std::string_view kKills = "Kills";
/// int, default 0: 1 while a kill message is due.
inline constexpr std::string_view kHasCollide = "HasCollide";

/// A stored key and its type.
struct KeyInfo {
    std::string_view key;
    KeyType type;
};

/// Every stored key, for tools and checks that walk them all.
inline constexpr std::array kAllKeys{
    KeyInfo{kTotalCoins, KeyType::Int},
    KeyInfo{kSelect, KeyType::Int},
    KeyInfo{kBought(0), KeyType::Int},
    KeyInfo{kBought(2), KeyType::Int},
    KeyInfo{kBought(3), KeyType::Int},
    KeyInfo{kBought(4), KeyType::Int},
    KeyInfo{kBought(5), KeyType::Int},
    KeyInfo{kBought(6), KeyType::Int},
    KeyInfo{kBought(7), KeyType::Int},
    KeyInfo{kLevelUnlocked(2), KeyType::Int},
    KeyInfo{kLevelUnlocked(3), KeyType::Int},
    KeyInfo{kLevelUnlocked(4), KeyType::Int},
    KeyInfo{kLevelUnlocked(5), KeyType::Int},
    KeyInfo{kLevelUnlocked(6), KeyType::Int},
    KeyInfo{kLevelUnlocked(7), KeyType::Int},
    KeyInfo{kPassed(2), KeyType::Int},
    KeyInfo{kPassed(3), KeyType::Int},
    KeyInfo{kPassed(4), KeyType::Int},
    KeyInfo{kPassed(5), KeyType::Int},
    KeyInfo{kPassed(6), KeyType::Int},
    KeyInfo{kPassed(7), KeyType::Int},
    KeyInfo{kBestScore, KeyType::Float},
    KeyInfo{kScore, KeyType::Float},
    KeyInfo{kBestKills, KeyType::Int},
    KeyInfo{kEnergy, KeyType::Int},
    KeyInfo{kBegin, KeyType::Int},
    KeyInfo{kBegin1, KeyType::Int},
    KeyInfo{kDuelRules, KeyType::Int},
    KeyInfo{kControls, KeyType::Int},
    KeyInfo{kSteer, KeyType::Float},
    KeyInfo{kMusic, KeyType::Int},
    KeyInfo{kMasterVolume, KeyType::Float},
    KeyInfo{kMusicVolume, KeyType::Float},
    KeyInfo{kTiltZero, KeyType::Float},
    KeyInfo{kInvertTilt, KeyType::Int},
    KeyInfo{kGhostsOff, KeyType::Int},
    KeyInfo{kTextSize, KeyType::Int},
    KeyInfo{kLeftHanded, KeyType::Int},
    KeyInfo{kReducedMotion, KeyType::Int},
    KeyInfo{kFirstTimeRater, KeyType::String},
    KeyInfo{kCounterRater, KeyType::String},
    KeyInfo{kStart, KeyType::Int},
    KeyInfo{kDead, KeyType::Int},
    KeyInfo{kPause, KeyType::Int},
    KeyInfo{kBoost, KeyType::Int},
    KeyInfo{kMagnet, KeyType::Int},
    KeyInfo{kKills, KeyType::Int},
    KeyInfo{kHasCollide, KeyType::Int},
};

} // namespace game::keys
