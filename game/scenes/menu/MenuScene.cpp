// Scene 0, the main menu. Left: the mode tabs with their start buttons. Top left: settings.
// Top right: purse and lives, with the title badge in the gap between. Bottom right: the
// shop, under the podium with the shown bike.
// Laid out for landscape phones, 800 (16:9) to 1000 (20:9) reference pixels wide.
#include "game/scenes/menu/MenuScene.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/store/SettingsStore.h"
#include "game/interface/Widgets.h"
#include "game/menus/QuitPrompt.h"
#include "game/interface/SceneSound.h"
#include "game/menus/StoredSlider.h"
#include "game/menus/TiltSettings.h"
#include "game/ads/ShowAd.h"
#include "game/menus/Shop.h"
#include "game/menus/mENUmANAGER.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/menu/MenuParts.h"
#include "game/scenes/workshop/WorkshopKey.h"
#include "game/state/StoredFloat.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

using eng::Vec2;
using eng::Vec4;
using namespace game::interface;

/// A tab button whose caption is a small label (the three must fit side by side).
eng::Button& tab(eng::Scene& scene, eng::GameObject& parent, const char* name, float x, const char* text) {
    // labelledButton returns the label, not the button; both sit on the same object, which is how
    // the button is reached below.
    eng::Label& l =
        labelledButton(scene, parent, name, at({0.0f, 0.0f}, {x, 8.0f}, {92.0f, 46.0f}, 21), colors::kTab, 16.0f);
    l.text = text;
    eng::Button& b = *l.object().get<eng::Button>();
    b.showsCurrent = true; // the open tab is the one that cannot be pressed
    return b;
}

/// A tab panel below the tab row, with a title and a line of text.
eng::GameObject& tabPanel(eng::Scene& scene, eng::GameObject& parent, const char* name, const char* title,
                          const char* line) {
    // The tab row ends at 8 + 46 = 54, so the panel starts 8 below it, and 62 + 290 fills the
    // start panel's height of 352 exactly. A taller tab row needs both numbers changed.
    eng::GameObject& p = node(scene, parent, name, at({0.0f, 0.0f}, {0.0f, 62.0f}, {300.0f, 290.0f}, 21));
    label(scene, p, std::string(name) + "Title", at({0.5f, 0.0f}, {0.0f, 6.0f}, {280.0f, 38.0f}, 22), title, 30.0f)
        .color = colors::kYellowText;
    label(scene, p, std::string(name) + "Text", at({0.5f, 0.0f}, {0.0f, 46.0f}, {280.0f, 24.0f}, 22), line, 17.0f);
    return p;
}

void buildStartPanel(eng::Scene& scene, eng::GameObject& canvas, mENUmANAGER& menu) {
    eng::GameObject& start = interface::panel(
        scene, canvas, "StartPanel", at({0.0f, 1.0f}, {12.0f, -12.0f}, {300.0f, 352.0f}, 20), colors::kPanel, 16.0f);
    eng::Button& endlessTab = tab(scene, start, "TabEndless", 8.0f, "ENDLESS");
    // Named for what they hold: the level races and the arena duel.
    eng::Button& vsTab = tab(scene, start, "TabVS", 104.0f, "LEVELS");
    eng::Button& multiTab = tab(scene, start, "TabMultiplayer", 200.0f, "ARENA");
    endlessTab.bindClick([&menu] { menu.OpenEndless(); });
    vsTab.bindClick([&menu] { menu.OpenVS(); });
    multiTab.bindClick([&menu] { menu.OpenMultiplayer(); });
    endlessTab.interactable = false; // the Endless tab is open at first

    eng::GameObject& endless = tabPanel(scene, start, "EndlessPanel", "ENDLESS RUN", "Ride as far as you can!");
    eng::Label& best =
        label(scene, endless, "BestText", at({0.5f, 0.0f}, {0.0f, 96.0f}, {280.0f, 30.0f}, 22), "", 22.0f);
    auto& bestFeed = endless.add<scenes::menu::LiveText>();
    bestFeed.target = &best;
    eng::SettingsStore* store = &scene.engine().store();
    eng::Log* log = &scene.engine().log();
    bestFeed.text = [store, log] {
        return "BEST " + std::to_string(eng::roundHalfEven(finiteFloat(*store, *log, keys::kBestScore)));
    };
    button(scene, endless, "EndlessStart", at({0.5f, 1.0f}, {0.0f, -14.0f}, {264.0f, 96.0f}, 22), "RIDE!", colors::kGo)
        .bindClick([&menu] { menu.LoadEndless(); });

    eng::GameObject& vs = tabPanel(scene, start, "VSPanel", "LEVEL RACES", "Win a race to unlock the next");
    using Load = void (mENUmANAGER::*)();
    const std::array<Load, 6> loads{&mENUmANAGER::loadlevel1, &mENUmANAGER::loadlevel2, &mENUmANAGER::loadlevel3,
                                    &mENUmANAGER::loadlevel4, &mENUmANAGER::loadlevel5, &mENUmANAGER::loadlevel6};
    const std::array<eng::Ref<eng::Button>*, 6> fields{nullptr,      &menu.Level2, &menu.Level3,
                                                       &menu.Level4, &menu.Level5, &menu.Level6};
    static_assert(loads.size() == kLevelCount && fields.size() == kLevelCount, "a button for every level");
    for (int i = 0; i < kLevelCount; ++i) {
        const float x = -92.0f + 92.0f * static_cast<float>(i % 3);
        const float y = 92.0f + 84.0f * static_cast<float>(i / 3);
        eng::Button& b = button(scene, vs, "Level" + std::to_string(i + 1),
                                at({0.5f, 0.0f}, {x, y}, {82.0f, 72.0f}, 22), std::to_string(i + 1), colors::kAction);
        const Load load = loads[static_cast<std::size_t>(i)];
        b.bindClick([&menu, load] { (menu.*load)(); });
        if (i > 0) {
            b.interactable = false; // locked until "level<N>" reads 1
            *fields[static_cast<std::size_t>(i)] = &b;
            // Greyed out and labelled, so a locked level does not rely on colour alone.
            eng::Label& lock = label(scene, b.object(), "Lock" + std::to_string(i + 1),
                                     at({0.5f, 1.0f}, {0.0f, -4.0f}, {78.0f, 18.0f}, 23), "LOCKED", 13.0f);
            auto& badge = vs.add<scenes::menu::LiveShown>();
            badge.target = &lock.object();
            badge.when = [&b] { return !b.interactable; };
        }
    }
    vs.setActive(false);

    eng::GameObject& multi =
        tabPanel(scene, start, "MultiplayerPanel", "ARENA DUEL", "Outride the rivals in the arena");
    button(scene, multi, "ArenaStart", at({0.5f, 1.0f}, {0.0f, -14.0f}, {264.0f, 96.0f}, 22), "FIGHT!", colors::kViolet)
        .bindClick([&menu] { menu.loadArena(); });
    multi.setActive(false);

    menu.EndlessHolder = &endless;
    menu.EndlessBtn = &endlessTab;
    menu.VSHolder = &vs;
    menu.VSBtn = &vsTab;
    menu.MultiplayerHolder = &multi;
    menu.multiplayerBtn = &multiTab;
    menu.GameStartPanel = &start;
}

/// A labelled slider row of the settings box bound to a stored float.
void storedSlider(eng::Scene& scene, eng::GameObject& box, const char* name, const char* title, float y,
                  std::string_view key, float lo, float hi, float fallback) {
    label(scene, box, std::string(name) + "Title", at({0.0f, 0.0f}, {40.0f, y}, {220.0f, 26.0f}, 32), title, 18.0f,
          eng::Label::Align::Left);
    // The bar is 18 high beside a title 26 high, so moving it down by 4 centres it on the text. It
    // spans 270 to 590 in a box 640 wide.
    eng::Slider& slider = bar(scene, box, name, at({0.0f, 0.0f}, {270.0f, y + 4.0f}, {320.0f, 18.0f}, 32), lo, hi,
                              Vec4(0.25f, 0.85f, 1.0f, 1.0f));
    // Set explicitly because this bar takes the player's input and is not just a display.
    slider.interactable = true;
    // The binding sits on the slider's own object and is told the key and the fallback. This
    // function reads nothing from the store, so the bar shows no stored value until the binding
    // acts.
    auto& bind = slider.object().add<StoredSlider>();
    bind.slider = &slider;
    bind.key = key;
    bind.fallback = fallback;
}

/// Sound levels, steering sensitivity and tilt calibration, under the quality choice.
void buildPlayerSettings(eng::Scene& scene, eng::GameObject& box) {
    // The rows are 32 apart and 26 high, starting below the quality note, which ends at 166.
    // Volumes run from 0 to 1 and the master falls back to full.
    storedSlider(scene, box, "MasterVolume", "MASTER VOLUME", 178.0f, keys::kMasterVolume, 0.0f, 1.0f, 1.0f);
    storedSlider(scene, box, "MusicVolume", "MUSIC VOLUME", 210.0f, keys::kMusicVolume, 0.0f, 1.0f,
                 kDefaultMusicVolume);
    // Steering is a factor between 0.5 and 4, not a share, and falls back to 2. The lower bound
    // above zero keeps the slider from turning steering off.
    storedSlider(scene, box, "SteerSensitivity", "STEERING", 242.0f, keys::kSteer, 0.5f, 4.0f, 2.0f);
    auto& tilt = box.add<TiltSettings>();
    // The buttons are centred 124 to either side and 236 wide, so they stand 12 apart. They end at
    // 330, and the quit and back buttons begin at 420 - 14 - 56 = 350, which leaves 20 for
    // anything more.
    eng::Label& calibrate = labelledButton(
        scene, box, "CalibrateTilt", at({0.5f, 0.0f}, {-124.0f, 282.0f}, {236.0f, 48.0f}, 32), colors::kAction, 17.0f);
    calibrate.object().get<eng::Button>()->bindClick([&tilt] { tilt.Calibrate(); });
    eng::Label& invert = labelledButton(
        scene, box, "InvertTilt", at({0.5f, 0.0f}, {124.0f, 282.0f}, {236.0f, 48.0f}, 32), colors::kAction, 17.0f);
    invert.object().get<eng::Button>()->bindClick([&tilt] { tilt.ToggleInvert(); });
    // No text is set on the two captions here. They are handed to the tilt behaviour, which owns
    // their wording.
    tilt.calibrateCaption = &calibrate;
    tilt.invertCaption = &invert;
}

void buildSettings(eng::Scene& scene, eng::GameObject& canvas, mENUmANAGER& menu) {
    eng::Button& open = button(scene, canvas, "SettingsButton", at({0.0f, 0.0f}, {12.0f, 12.0f}, {140.0f, 52.0f}, 20),
                               "SETTINGS", colors::kTab);
    open.bindClick([&menu] { menu.OpenSettings(); });
    eng::GameObject& hint = interface::panel(
        scene, canvas, "SettingsHint", at({0.0f, 0.0f}, {160.0f, 14.0f}, {212.0f, 48.0f}, 40), colors::kAction, 12.0f);
    label(scene, hint, "SettingsHintText", fill(41), "< GRAPHICS QUALITY", 18.0f);

    eng::GameObject& dim = interface::panel(scene, canvas, "SettingsPanel", fill(30), colors::kDim, 0.0f);
    eng::GameObject& box = interface::panel(
        scene, dim, "SettingsBox", at({0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 420.0f}, 31), colors::kModal, 18.0f);
    label(scene, box, "SettingsTitle", at({0.5f, 0.0f}, {0.0f, 12.0f}, {440.0f, 40.0f}, 32), "SETTINGS", 32.0f).color =
        colors::kYellowText;
    label(scene, box, "QualityCaption", at({0.5f, 0.0f}, {0.0f, 54.0f}, {440.0f, 24.0f}, 32), "GRAPHICS QUALITY",
          20.0f);
    label(scene, box, "QualityNote", at({0.5f, 0.0f}, {0.0f, 146.0f}, {440.0f, 20.0f}, 32),
          "LOW runs smoothest - HIGH looks best", 16.0f);
    using Pick = void (mENUmANAGER::*)();
    struct Choice {
        const char* name;
        const char* caption;
        const char* tick;
        Pick pick;
    };
    const std::array<Choice, 3> choices{{{"LowQuality", "LOW", "TickLow", &mENUmANAGER::LowQuality},
                                         {"MediumQuality", "MEDIUM", "TickMedium", &mENUmANAGER::MediumQuality},
                                         {"HighQuality", "HIGH", "TickHigh", &mENUmANAGER::HighQuality}}};
    for (int i = 0; i < 3; ++i) {
        const Choice& c = choices[static_cast<std::size_t>(i)];
        eng::Button& b =
            button(scene, box, c.name,
                   at({0.5f, 0.0f}, {-148.0f + 148.0f * static_cast<float>(i), 82.0f}, {132.0f, 58.0f}, 32), c.caption,
                   colors::kAction);
        const Pick pick = c.pick;
        b.bindClick([&menu, pick] { (menu.*pick)(); });
        eng::GameObject& tick =
            interface::panel(scene, b.object(), c.tick, at({1.0f, 0.0f}, {10.0f, -12.0f}, {48.0f, 28.0f}, 33),
                             Vec4(0.15f, 0.85f, 0.35f, 1.0f), 14.0f);
        label(scene, tick, std::string(c.tick) + "Text", fill(34), "ON", 18.0f);
        tick.setActive(false);
        menu.theticks[static_cast<std::size_t>(i)] = &tick;
    }
    buildPlayerSettings(scene, box);
    scenes::menu::buildAccessibility(scene, box);
    button(scene, box, "QuitButton", at({0.0f, 1.0f}, {24.0f, -14.0f}, {200.0f, 56.0f}, 32), "QUIT GAME", colors::kWarn)
        .bindClick([&menu] { menu.QuitGame(); });
    eng::Button& back = button(scene, box, "CloseSettings", at({1.0f, 1.0f}, {-24.0f, -14.0f}, {200.0f, 56.0f}, 32),
                               "BACK", colors::kGo);
    back.bindClick([&menu] { menu.CloseSettings(); });
    back.answersBack = true;
    dim.setActive(false);

    menu.settingsInstruction = &hint;
    menu.SettingsBtn = &open.object();
    menu.settingsPart = &dim;
}

/// The menu is the first scene of a launch: the one the game opens with, not a return to
/// it after a run.
bool opensTheLaunch(const eng::Scene& scene) { return scene.loadSerial() == 1; }

/// The rate prompt at "Canvas/TheAd", carrying the ShowAd behaviour (it hides the prompt at
/// start-up and shows it when due). Its counter counts launches ("CounterRater1" holds the
/// launches left), so the prompt comes with the menu that opens a launch only: a menu
/// reached again after every run counted each return as a launch, and a prompt put off
/// with LATER came back within minutes of play.
void buildRatePrompt(eng::Scene& scene, eng::GameObject& canvas) {
    if (!opensTheLaunch(scene)) return;
    eng::GameObject& prompt = interface::panel(scene, canvas, "TheAd", fill(90), colors::kDim, 0.0f);
    auto& rater = prompt.add<ShowAd>();
    eng::GameObject& box = interface::panel(
        scene, prompt, "RateBox", at({0.5f, 0.5f}, {0.0f, 0.0f}, {470.0f, 250.0f}, 91), colors::kModal, 18.0f);
    label(scene, box, "RateTitle", at({0.5f, 0.0f}, {0.0f, 22.0f}, {440.0f, 40.0f}, 92), "ENJOYING NITRO RIDER?", 30.0f)
        .color = colors::kYellowText;
    label(scene, box, "RateText", at({0.5f, 0.0f}, {0.0f, 74.0f}, {440.0f, 30.0f}, 92),
          "A quick rating helps us a lot!", 20.0f);
    button(scene, box, "RateIt", at({0.5f, 1.0f}, {-106.0f, -24.0f}, {196.0f, 64.0f}, 92), "RATE IT", colors::kGo)
        .bindClick([&rater] { rater.btnRatingRateIt(); });
    eng::Button& later = button(scene, box, "RemindLater", at({0.5f, 1.0f}, {106.0f, -24.0f}, {196.0f, 64.0f}, 92),
                                "LATER", colors::kTab);
    later.bindClick([&rater] { rater.btnRatingRemindMeLater(); });
    later.answersBack = true;
}

/// "Quit?" for Esc, over everything but the rate prompt.
void buildQuitPrompt(eng::Scene& scene, eng::GameObject& canvas, mENUmANAGER& menu) {
    eng::GameObject& dim = interface::panel(scene, canvas, "QuitPanel", fill(85), colors::kDim, 0.0f);
    eng::GameObject& box = interface::panel(scene, dim, "QuitBox", at({0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 200.0f}, 86),
                                            colors::kModal, 18.0f);
    label(scene, box, "QuitTitle", at({0.5f, 0.0f}, {0.0f, 24.0f}, {400.0f, 40.0f}, 87), "QUIT NITRO RIDER?", 30.0f)
        .color = colors::kYellowText;
    auto& prompt = menu.object().add<QuitPrompt>();
    prompt.prompt = &dim;
    prompt.settings = menu.settingsPart;
    prompt.menu = &menu;
    button(scene, box, "QuitYes", at({0.5f, 1.0f}, {-104.0f, -24.0f}, {188.0f, 64.0f}, 87), "QUIT", colors::kWarn)
        .bindClick([&prompt] { prompt.Quit(); });
    eng::Button& stay = button(scene, box, "QuitNo", at({0.5f, 1.0f}, {104.0f, -24.0f}, {188.0f, 64.0f}, 87),
                               "KEEP RIDING", colors::kGo);
    stay.bindClick([&prompt] { prompt.Stay(); });
    stay.answersBack = true;
    dim.setActive(false);
}

/// The game's name on a gold-rimmed badge in the top bar, centred in the gap between the
/// settings button with its hint (372 from the left) and the purse (226 from the right):
/// 202 wide at 16:9, so the badge keeps 8 clear on each side there.
void buildTitle(eng::Scene& scene, eng::GameObject& canvas) {
    constexpr float kLeftGroupEnd = 372.0f;
    constexpr float kRightGroupWidth = 226.0f;
    eng::GameObject& rim =
        interface::panel(scene, canvas, "TitlePlate",
                         at({0.5f, 0.0f}, {(kLeftGroupEnd - kRightGroupWidth) * 0.5f, 12.0f}, {186.0f, 50.0f}, 20),
                         colors::kGold, 25.0f);
    eng::GameObject& plate =
        interface::panel(scene, rim, "TitleFill", Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-6.0f, -6.0f}, 21},
                         Vec4(0.06f, 0.09f, 0.18f, 1.0f), 22.0f);
    label(scene, plate, "Title", fill(22), "NITRO RIDER", 25.0f).color = colors::kYellowText;
}

} // namespace

void buildMenuScene(eng::Scene& scene) {
    const int startBike = scenes::menu::firstShownBike(scene);
    eng::GameObject& shopObject = scenes::menu::buildStage(scene, startBike);
    const scenes::menu::Sounds sounds = scenes::menu::buildSounds(scene);
    addSceneSound(scene);

    eng::GameObject& canvas = interface::canvas(scene);
    buildTitle(scene, canvas);
    auto& menu = scene.create("MenuManager").add<mENUmANAGER>();
    menu.object().add<WorkshopKey>(); // desktop: B opens the road workshop
    menu.MenuEffect = sounds.click;
    buildStartPanel(scene, canvas, menu);
    buildSettings(scene, canvas, menu);
    buildQuitPrompt(scene, canvas, menu);
    const scenes::menu::LivesUi lives = scenes::menu::buildLivesUi(scene, canvas, sounds);
    menu.TheAdInstruction = lives.adHint;
    scenes::menu::buildShopUi(scene, canvas, shopObject, startBike, sounds, *lives.purse);
    buildRatePrompt(scene, canvas);
    addWorkshopButton(scene, canvas); // ROADS opens the road workshop
}

} // namespace game
