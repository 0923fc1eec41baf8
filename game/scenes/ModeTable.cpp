#include "game/scenes/ModeTable.h"

#include <array>
#include <utility>

#include "engine/core/Input.h"
#include "game/autopilot/ArenaAutopilot.h"
#include "game/autopilot/EndlessAutopilot.h"
#include "game/autopilot/LevelAutopilot.h"
#include "game/autopilot/RoadAutopilot.h"
#include "game/scenes/RunWatches.h"
#include "game/scenes/arena/ArenaScene.h"
#include "game/scenes/endless/EndlessScene.h"
#include "game/scenes/levels/LevelScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/workshop/RideScene.h"
#include "game/scenes/workshop/WorkshopScene.h"

namespace game {

namespace {

/// Without --frames: a minute of a scene without an end, an hour at most of a run.
constexpr long long kMinute = 60LL * 60;
constexpr long long kHour = 60LL * 60 * 60;

template <typename Pilot>
std::unique_ptr<eng::InputSource> pilot(bool goOn) {
    return std::make_unique<Pilot>(Pilot::defaults(goOn));
}

constexpr SceneEntry kMenuScenes[] = {{kMenuScene, "menu", buildMenuScene}};
/// "level 1" .. "level N": the level scenes' names.
constexpr auto kLevelNames = [] {
    std::array<std::array<char, 12>, kLevelCount> names{};
    for (int n = 1; n <= kLevelCount; ++n) {
        std::array<char, 12>& name = names[static_cast<std::size_t>(n - 1)];
        const std::string_view prefix = "level ";
        std::size_t i = 0;
        for (; i < prefix.size(); ++i) name[i] = prefix[i];
        if (n >= 10) name[i++] = static_cast<char>('0' + n / 10);
        name[i] = static_cast<char>('0' + n % 10);
    }
    return names;
}();

/// One scene a level of the level table, level 1 first.
template <int... N>
constexpr std::array<SceneEntry, sizeof...(N)> levelScenes(std::integer_sequence<int, N...>) {
    return {
        SceneEntry{levelScene(N + 1), std::string_view(kLevelNames[N].data()), scenes::levels::buildLevel<N + 1>}...};
}
constexpr auto kLevelScenes = levelScenes(std::make_integer_sequence<int, kLevelCount>{});
constexpr SceneEntry kEndlessScenes[] = {{kEndlessScene, "endless desert", buildEndlessDesertScene},
                                         {kEndlessNightScene, "endless night", buildEndlessNightScene}};
constexpr SceneEntry kArenaScenes[] = {{kArenaScene, "arena", scenes::arena::buildArenaScene}};
constexpr SceneEntry kWorkshopScenes[] = {{kRoadWorkshopScene, "road workshop", buildWorkshopScene},
                                          {kRoadRideScene, "road ride", buildRoadRideScene}};

// A new mode: its scenes above, its constants in SceneTable.h, and a row here. A new level
// is a row of the level table and one more in kLevelCount.
const std::array kModes{
    Mode{.name = "menu",
         .scenes = kMenuScenes,
         .watch = watchEndlessRun, // nothing to ride: a run's figures, all 0
         .state = riderState,
         .headlessFrames = kMinute,
         .attract = Attract::BackToRide},
    Mode{.name = "level races",
         .scenes = kLevelScenes,
         .pilot = pilot<autopilot::LevelAutopilot>,
         .watch = watchLevelRace,
         .state = riderState,
         .headlessFrames = kHour},
    Mode{.name = "endless run",
         .scenes = kEndlessScenes,
         .pilot = pilot<autopilot::EndlessAutopilot>,
         .watch = watchEndlessRun,
         .state = riderState,
         .headlessFrames = kHour},
    Mode{.name = "arena",
         .scenes = kArenaScenes,
         .pilot = pilot<autopilot::ArenaAutopilot>,
         .watch = watchArenaMatch,
         .state = riderState,
         .headlessFrames = kHour,
         .bankingFrame = true},
    Mode{.name = "road workshop",
         .scenes = kWorkshopScenes,
         .pilot = pilot<autopilot::RoadAutopilot>,
         .watch = watchRoadWorkshop,
         .state = workshopState,
         .headlessFrames = kHour}, // the pilot lays its roads, then rides them to the end
};

} // namespace

std::span<const Mode> modeTable() { return kModes; }

const Mode* modeOf(int index) {
    for (const Mode& m : kModes)
        for (const SceneEntry& s : m.scenes)
            if (s.index == index) return &m;
    return nullptr;
}

} // namespace game
