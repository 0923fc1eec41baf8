/*
 * Builds the six fixed level specs and derives from each one the data a course needs: lane
 * positions, obstacle rows and the rival's pace. Each builder fills a LevelSpec and takes its
 * palette from look(), then overrides single colours, light or fog where the level differs.
 * obstacleRows() walks along z with a generator seeded from the level, and carries one open lane
 * from row to row so that a way through remains. rivalStretches() calls it again rather than
 * storing rows, so both agree only because the same spec gives the same rows.
 */
#include "game/scenes/levels/LevelTable.h"

#include <algorithm>
#include <random>

namespace game::scenes::levels {

namespace {

using eng::Vec3;
using eng::Vec4;
using kit::Palette;

/// A palette from its sky, ground-side colours and light; fog follows the sky.
Palette look(const char* name, Vec3 sky, Vec3 ambient, Vec4 deck, Vec4 a, Vec4 b, Vec4 c, Vec4 accent, Vec4 panel) {
    // Fields not set here, such as sunEuler and sunIntensity, keep the defaults of Palette unless
    // a builder sets them.
    Palette p;
    p.name = name;
    p.sky = sky;
    p.fog = sky;
    p.ambient = ambient;
    p.fogStart = 180.0f;
    p.fogEnd = 900.0f;
    p.sunColor = {1.0f, 0.95f, 0.85f};
    p.road = {0.9f, 0.9f, 0.92f, 1.0f};
    p.deck = deck;
    p.rail = {0.6f, 0.6f, 0.65f, 1.0f};
    p.ground = a;
    p.sceneryA = a;
    p.sceneryB = b;
    p.sceneryC = c;
    p.hudAccent = accent;
    p.panel = panel;
    return p;
}

LevelSpec greenHills() {
    LevelSpec l{
        .number = 1,
        .title = "LEVEL 1  GREEN HILLS",
        .length = 900.0f,
        .lanes = 4,
        .rival = {.lead = 40.0f, .straightSpeed = 44.0f, .rowSpeed = 30.0f},
        .rhythm = {.rowsPerSection = 2, .rowSpacing = 90.0f, .straight = 160.0f, .blockedPerRow = 1, .layoutSeed = 11},
        .scenery = Scenery::Hills};
    // look() replaces the whole palette, so single overrides have to come after this assignment or
    // they are lost.
    l.palette = look("green hills", {0.55f, 0.78f, 0.98f}, {0.5f, 0.52f, 0.5f}, {0.62f, 0.6f, 0.55f, 1},
                     {0.35f, 0.62f, 0.28f, 1}, {0.22f, 0.48f, 0.2f, 1}, {0.95f, 0.95f, 0.9f, 1},
                     {0.3f, 0.85f, 0.35f, 1}, {0.05f, 0.2f, 0.08f, 0.82f});
    l.palette.sunEuler = {50.0f, -30.0f, 0.0f};
    return l;
}

// Two of four lanes close in each row, so two stay open: the one rowAround() keeps and one left by
// the shuffle.
LevelSpec redCanyon() {
    LevelSpec l{
        .number = 2,
        .title = "LEVEL 2  RED CANYON",
        .length = 1100.0f,
        .lanes = 4,
        .rival = {.lead = 40.0f, .straightSpeed = 47.0f, .rowSpeed = 30.0f},
        .rhythm = {.rowsPerSection = 3, .rowSpacing = 80.0f, .straight = 150.0f, .blockedPerRow = 2, .layoutSeed = 23},
        .scenery = Scenery::Canyon};
    l.palette = look("red canyon", {0.98f, 0.7f, 0.45f}, {0.55f, 0.42f, 0.38f}, {0.72f, 0.5f, 0.36f, 1},
                     {0.78f, 0.36f, 0.22f, 1}, {0.9f, 0.55f, 0.3f, 1}, {0.4f, 0.55f, 0.25f, 1}, {1.0f, 0.6f, 0.15f, 1},
                     {0.25f, 0.1f, 0.05f, 0.82f});
    l.palette.sunEuler = {30.0f, -35.0f, 0.0f};
    return l;
}

LevelSpec harbourDusk() {
    LevelSpec l{
        .number = 3,
        .title = "LEVEL 3  HARBOUR AT DUSK",
        .length = 1300.0f,
        .lanes = 4,
        .rival = {.lead = 40.0f, .straightSpeed = 60.0f, .rowSpeed = 32.0f},
        .rhythm = {.rowsPerSection = 3, .rowSpacing = 70.0f, .straight = 140.0f, .blockedPerRow = 2, .layoutSeed = 37},
        .scenery = Scenery::Harbour};
    l.palette = look("harbour at dusk", {0.62f, 0.5f, 0.72f}, {0.42f, 0.4f, 0.5f}, {0.45f, 0.47f, 0.52f, 1},
                     {0.15f, 0.35f, 0.55f, 1}, {0.85f, 0.3f, 0.2f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.4f, 0.7f, 1.0f, 1},
                     {0.06f, 0.08f, 0.2f, 0.82f});
    l.palette.sunEuler = {18.0f, 40.0f, 0.0f};
    l.palette.sunColor = {1.0f, 0.7f, 0.55f};
    return l;
}

LevelSpec snowPass() {
    LevelSpec l{
        .number = 4,
        .title = "LEVEL 4  SNOW PASS",
        .length = 1500.0f,
        .lanes = 3,
        .rival = {.lead = 40.0f, .straightSpeed = 62.0f, .rowSpeed = 36.0f},
        .rhythm = {.rowsPerSection = 3, .rowSpacing = 70.0f, .straight = 150.0f, .blockedPerRow = 1, .layoutSeed = 41},
        .scenery = Scenery::Snow};
    l.palette = look("snow pass", {0.78f, 0.86f, 0.95f}, {0.6f, 0.62f, 0.68f}, {0.55f, 0.58f, 0.65f, 1},
                     {0.93f, 0.95f, 0.98f, 1}, {0.2f, 0.38f, 0.3f, 1}, {0.55f, 0.6f, 0.7f, 1}, {0.3f, 0.75f, 1.0f, 1},
                     {0.08f, 0.15f, 0.28f, 0.82f});
    // Replaces the shared 180 to 900 fog range, so the fog starts and ends nearer here.
    l.palette.fogStart = 120.0f;
    l.palette.fogEnd = 700.0f;
    return l;
}

// With two of three lanes closed, the lane rowAround() keeps is the only one open, so the pick in
// obstacleRows() has no choice but that lane.
LevelSpec neonCity() {
    LevelSpec l{
        .number = 5,
        .title = "LEVEL 5  NEON CITY",
        .length = 1700.0f,
        .lanes = 3,
        .rival = {.lead = 40.0f, .straightSpeed = 60.0f, .rowSpeed = 33.0f},
        .rhythm = {.rowsPerSection = 4, .rowSpacing = 65.0f, .straight = 170.0f, .blockedPerRow = 2, .layoutSeed = 53},
        .scenery = Scenery::City};
    l.palette =
        look("neon city", {0.06f, 0.05f, 0.16f}, {0.3f, 0.28f, 0.42f}, {0.2f, 0.2f, 0.28f, 1}, {0.1f, 0.1f, 0.16f, 1},
             {1.6f, 0.3f, 1.2f, 1}, {0.3f, 1.4f, 1.8f, 1}, {1.0f, 0.3f, 0.9f, 1}, {0.1f, 0.02f, 0.15f, 0.85f});
    l.palette.sunColor = {0.6f, 0.6f, 0.9f};
    l.palette.sunIntensity = 0.7f;
    l.palette.road = {0.55f, 0.55f, 0.65f, 1.0f};
    return l;
}

LevelSpec volcanoRun() {
    LevelSpec l{
        .number = 6,
        .title = "LEVEL 6  VOLCANO RUN",
        .length = 2000.0f,
        .lanes = 3,
        .rival = {.lead = 40.0f, .straightSpeed = 61.0f, .rowSpeed = 32.0f},
        .rhythm = {.rowsPerSection = 4, .rowSpacing = 60.0f, .straight = 200.0f, .blockedPerRow = 2, .layoutSeed = 67},
        .scenery = Scenery::Volcano};
    l.palette = look("volcano run", {0.35f, 0.16f, 0.12f}, {0.45f, 0.3f, 0.26f}, {0.3f, 0.26f, 0.25f, 1},
                     {0.18f, 0.14f, 0.13f, 1}, {1.8f, 0.5f, 0.1f, 1}, {0.35f, 0.3f, 0.3f, 1}, {1.0f, 0.45f, 0.1f, 1},
                     {0.22f, 0.05f, 0.02f, 0.85f});
    l.palette.sunColor = {1.0f, 0.6f, 0.4f};
    l.palette.fogStart = 140.0f;
    l.palette.fogEnd = 750.0f;
    return l;
}

/// Lanes a row leaves open, given which it closes.
std::vector<int> openLanes(const std::vector<int>& blocked, int lanes) {
    // Lanes come out in ascending order whatever the order of `blocked`. The list is empty if
    // every lane is closed, which obstacleRows() can't handle; rowAround() prevents it.
    std::vector<int> open;
    for (int lane = 0; lane < lanes; ++lane)
        if (std::find(blocked.begin(), blocked.end(), lane) == blocked.end()) open.push_back(lane);
    return open;
}

/// A row closing `count` lanes and leaving open `keep`, which lies next to (or on) `from`.
ObstacleRow rowAround(float z, int from, int lanes, int count, std::minstd_rand& rng) {
    std::uniform_int_distribution<int> step(-1, 1);
    // The clamp holds the lane on the road: from lane 0 a step of -1 gives -1, which becomes 0. An
    // edge lane is therefore kept more often than a move away from it.
    const int keep = std::clamp(from + step(rng), 0, lanes - 1);
    std::vector<int> candidates;
    for (int lane = 0; lane < lanes; ++lane)
        if (lane != keep) candidates.push_back(lane);
    std::shuffle(candidates.begin(), candidates.end(), rng);
    // The list holds lanes - 1 entries, so this only shortens it, and at least one lane closes
    // even for a count of 0. It needs two lanes or more, as the clamp bounds would cross with one.
    // With 4 lanes, keep 1 and count 2, {0, 2, 3} might shuffle to {3, 0, 2} and be cut to {3, 0}.
    candidates.resize(static_cast<std::size_t>(std::clamp(count, 1, lanes - 1)));
    // Undoes the shuffled order, since comparing two ObstacleRows compares their lists element by
    // element.
    std::sort(candidates.begin(), candidates.end());
    return {z, candidates};
}

} // namespace

const std::vector<LevelSpec>& levelTable() {
    // Built once, on the first call, and kept until the program ends, so references into it stay
    // valid. levelSpec() finds a level by position, not by its `number`, so the order here has to
    // match the numbers.
    static const std::vector<LevelSpec> table{greenHills(), redCanyon(), harbourDusk(),
                                              snowPass(),   neonCity(),  volcanoRun()};
    return table;
}

const LevelSpec& levelSpec(int n) {
    const auto& t = levelTable();
    // The range is tested while n is still signed; n = 0 would otherwise turn into a huge index.
    return n >= 1 && n <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(n - 1)] : t.front();
}

float laneX(int lane, int lanes) {
    // Centres the lanes on x = 0: four lanes lie at -9, -3, 3 and 9, three at -6, 0 and 6.
    return (static_cast<float>(lane) - 0.5f * static_cast<float>(lanes - 1)) * kLaneWidth;
}

float roadHalfWidth(int lanes) { return 0.5f * kLaneWidth * static_cast<float>(lanes); }

std::vector<ObstacleRow> obstacleRows(const LevelSpec& level) {
    const Rhythm& r = level.rhythm;
    // Every draw advances this one generator, so adding, removing or reordering draws changes the
    // rows that follow. The distributions and std::shuffle may also give other results with
    // another standard library.
    std::minstd_rand rng(r.layoutSeed);
    std::vector<ObstacleRow> rows;
    int open = level.lanes / 2; // the rider starts on this lane
    float z = kStartClear;
    while (true) {
        for (int i = 0; i < r.rowsPerSection; ++i, z += r.rowSpacing) {
            // The only way out of the endless loop, so a section needs at least one row and z has
            // to grow. The row's back face counts: at length 900 a row at 810 ends at 815.5 and
            // fits before 820.
            if (z + kObstacleDepth > level.length - kFinishClear) return rows;
            rows.push_back(rowAround(z, open, level.lanes, r.blockedPerRow, rng));
            const std::vector<int> free = openLanes(rows.back().blocked, level.lanes);
            // Any lane left open may be picked, not just the kept one, and the next row keeps a
            // lane within one of it. `free` must not be empty, or size() - 1 would wrap.
            open = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
        }
        // The for loop has already added one spacing after the last row, so it is taken off again.
        // Level 1 gets rows at 220 and 310, then 470 and 560, with 160 between the sections.
        z += r.straight - r.rowSpacing;
    }
}

std::vector<game::levels::PaceStretch> rivalStretches(const LevelSpec& level) {
    const std::vector<ObstacleRow> rows = obstacleRows(level);
    std::vector<game::levels::PaceStretch> out;
    // A level shorter than 305.5 has no rows, and so no launch stretch either; front() below needs
    // at least one row.
    if (rows.empty()) return out;
    out.push_back({0.0f, rows.front().z - kRivalSlowBefore, kRivalLaunchSpeed});
    for (const ObstacleRow& row : rows) {
        const float from = row.z - kRivalSlowBefore, to = row.z + kObstacleDepth + kRivalSlowAfter;
        // The size test keeps the launch apart: it ends exactly where the first row's stretch
        // begins, at 210, and joining them would carry launch speed through that row. Later rows
        // join when 20.5 or less apart, which the table's spacings of 60 and more never reach.
        if (out.size() > 1 && from <= out.back().to) out.back().to = to;
        else out.push_back({from, to, level.rival.rowSpeed});
    }
    return out;
}

} // namespace game::scenes::levels
