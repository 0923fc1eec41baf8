// The frame: step order, start-up, routines and time, destroys and references, scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/WorldSystem.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

// Small behaviours write what happens to them into logs and counters owned by the tests, which
// advance a headless engine by whole frames and compare the record. A test usually fills a scene
// through load, runs some frames, changes something from outside and runs again. Changes such as
// destroys and scene loads are requested first and take effect at the end of a frame, so many
// checks come in pairs, before and after the next run. Recorder is the shared probe: it notes its
// steps as "name:step" in the order they happen.
struct Recorder : eng::Behaviour {
    // Points at a vector owned by the test and must be set before the first frame, because note()
    // dereferences it unchecked. Several recorders can share one vector, which gives their steps a
    // common order.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void note(const std::string& what) { log->push_back(name + ":" + what); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        // Limited to frame 1 so that one routine runs per recorder at most; a recorder that first
        // updates in a later frame starts none.
        if (time().frameCount == 1) startRoutine(steps());
    }
    void lateUpdate() override { note("late"); }
    void onGui(eng::ImmediateGui&) override { note("gui"); }
    void onTriggerEnter(eng::GameObject& other) override { note("trigger " + other.name()); }
    eng::Routine steps() {
        note("routine first step");
        // A wait of zero still gives up the rest of the current frame: the routine goes on in the
        // next one, after update and before lateUpdate.
        co_await eng::Wait{0};
        note("routine resumed");
    }
};

TEST(Frame, StepsRunInTheDocumentedOrder) {
    Headless h;
    std::vector<std::string> log;
    h.load([&](eng::Scene& s) {
        auto& r = s.create("a").add<Recorder>();
        r.log = &log;
        r.name = "a";
    });
    h.run(2);
    // Frame 1 fills the first five entries and frame 2 the last four. The routine's first step
    // comes before the late step of the frame that started it, and its second half falls in the
    // same place one frame later.
    const std::vector<std::string> expected = {"a:start", "a:update", "a:routine first step", "a:late",
                                               "a:gui",   "a:update", "a:routine resumed",    "a:late",
                                               "a:gui"};
    EXPECT_EQ(log, expected);
}

TEST(Frame, BehavioursAddedDuringAFrameActFromTheNext) {
    struct Spawner : eng::Behaviour {
        std::vector<std::string>* log = nullptr;
        void update() override {
            if (time().frameCount != 1) return;
            // The new recorder is created in the middle of frame 1, yet its log and name can be
            // set after add because its start does not run until frame 2.
            auto& r = scene().create("late").add<Recorder>();
            r.log = log;
            r.name = "b";
        }
    };
    Headless h;
    std::vector<std::string> log;
    h.load([&](eng::Scene& s) { s.create("spawner").add<Spawner>().log = &log; });
    h.run(1);
    // Had the recorder joined the frame that made it, the log would already hold its start here.
    EXPECT_TRUE(log.empty());
    h.run(1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "b:start");
    EXPECT_EQ(log[1], "b:update");
}

TEST(Frame, HiddenObjectsAndDisabledBehavioursSkipTheirSteps) {
    Headless h;
    std::vector<std::string> log;
    Recorder* r = nullptr;
    eng::GameObject* parent = nullptr;
    h.load([&](eng::Scene& s) {
        parent = &s.create("parent");
        r = &s.create("child", parent).add<Recorder>();
        r->log = &log;
        r->name = "c";
    });
    // Only the parent is switched off; the child is hidden through it, and its start is put off
    // rather than lost.
    parent->setActive(false);
    h.run(1);
    EXPECT_TRUE(log.empty()) << "no start-up while hidden";
    parent->setActive(true);
    h.run(1);
    EXPECT_EQ(log.front(), "c:start");
    // Drops the lines of the shown frame, so that the search below sees just what the disabled
    // behaviour did.
    log.clear();
    r->setEnabled(false);
    h.run(1);
    for (const auto& l : log) EXPECT_EQ(l.find("update"), std::string::npos) << l;
}

// A behaviour that counts how long a 2-second routine wait lasts in real time.
struct Waiter : eng::Behaviour {
    // Real times on the engine's clock; -1 means the point was not reached, which is how the test
    // recognises a wait that has not ended.
    double startedAtReal = -1, endedAtReal = -1;
    void start() override { startRoutine(wait()); }
    eng::Routine wait() {
        startedAtReal = time().realTime;
        co_await eng::Wait{2};
        endedAtReal = time().realTime;
    }
};

TEST(Routines, WaitsCountGameTimeUnderEveryTimeScale) {
    struct Case {
        float scale;
        double realSeconds; // -1: never resumes
    };
    // A wait of 2 game seconds takes 2 divided by the scale in real time: 2 / 0.4 = 5 seconds. At
    // scale 0 game time stands still and there is nothing to divide.
    for (const Case c : {Case{1.0f, 2.0}, Case{0.4f, 5.0}, Case{0.0f, -1}}) {
        Headless h;
        Waiter* w = nullptr;
        h.load([&](eng::Scene& s) { w = &s.create("w").add<Waiter>(); });
        // Set after loading but before the first frame, so the wait begins in start() with the
        // scale already in force.
        h.engine.time().timeScale = c.scale;
        // 600 frames of 1/60 second make 10 real seconds, twice what the slowest finite case
        // needs.
        h.run(60 * 10, 1.0f / 60.0f);
        if (c.realSeconds < 0) {
            EXPECT_LT(w->endedAtReal, 0) << "a frozen world never ends a wait";
        } else {
            // A wait can end only on a frame, so the result may be off by one frame length; the
            // tiny extra absorbs rounding.
            EXPECT_NEAR(w->endedAtReal - w->startedAtReal, c.realSeconds, 1.0 / 60.0 + 1e-6) << "scale " << c.scale;
        }
    }
}

TEST(Routines, SeveralPerOwnerRunIndependentlyAndEndWithTheirObject) {
    struct Twice : eng::Behaviour {
        int ended = 0;
        void start() override {
            startRoutine(one(1));
            startRoutine(one(3));
        }
        eng::Routine one(float s) {
            co_await eng::Wait{s};
            ++ended;
        }
    };
    Headless h;
    Twice* t = nullptr;
    eng::GameObject* o = nullptr;
    h.load([&](eng::Scene& s) {
        o = &s.create("t");
        t = &o->add<Twice>();
    });
    // 91 frames are about 1.5 seconds: past the 1-second wait and well short of the 3-second one,
    // so exactly one routine is left to be ended by the destroy.
    h.run(61 + 30);
    EXPECT_EQ(t->ended, 1);
    EXPECT_EQ(h.scene().routines().running(), 1u);
    // The destroy is only a request here; the owner and its pending routine go at the end of the
    // frame run next. The counter inside the behaviour cannot be read after that.
    h.scene().destroy(*o);
    h.run(1);
    EXPECT_EQ(h.scene().routines().running(), 0u) << "a destroyed owner ends its routines";
}

TEST(Objects, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesReferences) {
    Headless h;
    eng::ObjectRef ref;
    eng::Ref<Recorder> beh;
    std::vector<std::string> log;
    h.load([&](eng::Scene& s) {
        auto& o = s.create("doomed");
        o.setTag("coin");
        auto& r = o.add<Recorder>();
        r.log = &log;
        r.name = "d";
        s.create("child", &o);
        // Both references are taken while the objects exist, one to the object and one to its
        // behaviour, to show that each turns empty when the target goes. The plain C++ references
        // o and r would dangle instead.
        ref = eng::ObjectRef(&o);
        beh = eng::Ref<Recorder>(&r);
    });
    h.run(1);
    h.scene().destroy(*ref);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    // The tag lookup still finds the object too, so code running in the rest of the frame sees a
    // consistent scene.
    EXPECT_NE(h.scene().findWithTag("coin"), nullptr);
    h.run(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(beh);
    EXPECT_EQ(h.scene().findWithTag("coin"), nullptr);
    EXPECT_EQ(h.scene().find("child"), nullptr) << "children go with their parent";
}

// Removal walks back only as far as the oldest destroyed entry; whatever mix of old,
// new, parent-and-child and retagged objects goes, every list keeps the survivors in order.
TEST(Objects, DestroysOfOldAndNewObjectsKeepEveryListInOrder) {
    Headless h;
    std::vector<std::string> log;
    h.load([&](eng::Scene& s) {
        // Odd numbers start with the "odd" tag, giving the list o1 o3 o5 o7. Retagging o2 below
        // appends it, and o3child is created last, so it follows o7 in the object list and has no
        // recorder.
        for (int i = 0; i < 8; ++i) {
            auto& o = s.create("o" + std::to_string(i));
            o.setTag(i % 2 ? "odd" : "even");
            auto& r = o.add<Recorder>();
            r.log = &log;
            r.name = o.name();
        }
        s.find("o2")->setTag("odd"); // joins the end of the "odd" list
        s.create("o3child", s.find("o3"));
    });
    // Two frames let the starts and the routines begun in frame 1 finish, so later frames log
    // plain steps.
    h.run(2);
    eng::Scene& s = h.scene();
    auto names = [](const std::vector<eng::GameObject*>& objects) {
        std::string out;
        for (const eng::GameObject* o : objects) out += o->name() + " ";
        return out;
    };
    struct Case {
        std::vector<std::string> destroyed;
        std::string objects, odd, recorders;
    };
    // The cases build on each other: each starts from the survivors of the one before, and so do
    // the expected lists. The second names both a child and its parent, so the child is doomed
    // twice and must still be removed once. The third mixes an old object with one made after all
    // the others.
    const Case cases[] = {
        {{"o0", "o7"}, "o1 o2 o3 o4 o5 o6 o3child ", "o1 o3 o5 o2 ", "o1 o2 o3 o4 o5 o6 "},
        {{"o3child", "o3"}, "o1 o2 o4 o5 o6 ", "o1 o5 o2 ", "o1 o2 o4 o5 o6 "},
        {{"o2", "new"}, "o1 o4 o5 o6 ", "o1 o5 ", "o1 o4 o5 o6 "},
    };
    for (const Case& c : cases) {
        if (std::ranges::count(c.destroyed, "new")) s.create("new"); // made and gone in one frame
        for (const std::string& name : c.destroyed) s.destroy(*s.find(name));
        log.clear();
        // The destroyed objects are still present during this frame and take their steps before
        // they go, which is why its log is thrown away below.
        h.run(1);
        std::vector<eng::GameObject*> all;
        for (const auto& o : s.objects()) all.push_back(o.get());
        EXPECT_EQ(names(all), c.objects);
        EXPECT_EQ(names(s.findAllWithTag("odd")), c.odd);
        std::string recorders, updates;
        for (const Recorder* r : s.all<Recorder>()) recorders += r->name + " ";
        EXPECT_EQ(recorders, c.recorders);
        log.clear();
        h.run(1);
        // Collects the names from the update lines, in step order, to compare with the order of
        // the recorder list.
        for (const std::string& line : log)
            if (line.ends_with(":update")) updates += line.substr(0, line.find(':')) + " ";
        EXPECT_EQ(updates, c.recorders) << "the survivors step in their old order";
    }
}

TEST(Objects, TemplateCopiesCarryTheirRotationAndSceneSetValues) {
    struct Speedy : eng::Behaviour {
        float speed = 1;
    };
    Headless h;
    h.load([](eng::Scene&) {});
    // The builder makes the root and its children in the scene it is given and returns the root;
    // instantiate then places copies of that tree.
    const eng::Prefab tpl = eng::makePrefab("box", [](eng::Scene& s) -> eng::GameObject& {
        auto& o = s.create("box");
        o.transform().setEulerAngles({0, 90, 0});
        o.add<Speedy>().speed = 7;
        s.create("lid", &o).transform().setLocalPosition({0, 1, 0});
        return o;
    });
    auto& a = h.scene().instantiate(tpl, {0, 0, 250});
    auto& b = h.scene().instantiate(tpl, {0, 0, 500});
    EXPECT_NE(&a, &b);
    EXPECT_EQ(b.get<Speedy>()->speed, 7);
    EXPECT_NEAR(b.transform().eulerAngles().y, 90, 1e-3);
    const eng::Vec3 lid = b.transform().find("lid")->position();
    EXPECT_NEAR(lid.y, 1, 1e-5);
    // The lid sits 1 above the box, and the box's turn about y leaves that offset alone, so it
    // ends at (0, 1, 500).
    EXPECT_NEAR(lid.z, 500, 1e-3);
    // With a rotation of its own the copy takes that one instead, children turning with it.
    auto& c = h.scene().instantiate(tpl, {0, 0, 100}, eng::eulerDegrees({90, 0, 0}));
    EXPECT_NEAR(c.transform().eulerAngles().x, 90, 1e-3);
    EXPECT_NEAR(c.transform().eulerAngles().y, 0, 1e-3);
    // A turn of 90 degrees about x carries the lid's offset from (0, 1, 0) to (0, 0, 1), hence z =
    // 100 + 1. The template's 90 degrees about y is replaced, not combined with the new rotation.
    const eng::Vec3 turnedLid = c.transform().find("lid")->position();
    EXPECT_NEAR(glm::distance(turnedLid, eng::Vec3(0, 0, 101)), 0, 1e-4);
}

TEST(Transforms, DetachKeepsTheWorldPlacement) {
    Headless h;
    h.load([](eng::Scene&) {});
    auto& parent = h.scene().create("p");
    parent.transform().setPosition({10, 0, 5});
    parent.transform().setEulerAngles({0, 90, 0});
    auto& child = h.scene().create("c", &parent);
    child.transform().setLocalPosition({0, 0, 2}); // 2 ahead of a parent facing +x
    const eng::Vec3 before = child.transform().position();
    // The parent stands at x = 10 and faces +x, so 2 ahead in local space is x = 12 in the world.
    EXPECT_NEAR(before.x, 12, 1e-4);
    child.transform().detach();
    // Moving the old parent shows that the link is gone: a child still attached would be carried
    // along.
    parent.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(glm::distance(child.transform().position(), before), 0, 1e-4);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(h.scene().find("p/c"), nullptr);
}

TEST(Transforms, MoveTowardsStopsExactlyOnTheTarget) {
    // The step of 5 is longer than the distance of 1, so it is cut to land on the target without
    // overshooting. The comparison is exact because callers may test for arrival with equality.
    EXPECT_EQ(eng::moveTowards({0, 0, 0}, {0, 0, 1}, 5), eng::Vec3(0, 0, 1));
    const eng::Vec3 half = eng::moveTowards({0, 0, 0}, {0, 0, 10}, 4);
    EXPECT_FLOAT_EQ(half.z, 4);
    // A vector this short has no dependable direction, so the result is zero instead of a unit
    // vector.
    EXPECT_EQ(eng::normalizedOrZero({0.000001f, 0, 0}), eng::Vec3(0));
}

TEST(Finding, ByTagNameAndPathSeeOnlyShownObjects) {
    Headless h;
    h.load([](eng::Scene& s) {
        auto& canvas = s.create("Canvas");
        auto& ad = s.create("TheAd", &canvas);
        // Hidden but still in the scene: the plain path search skips it, while the search that
        // includes hidden objects reaches it and can show it again.
        ad.setActive(false);
        s.create("rider").setTag("Player");
    });
    EXPECT_EQ(h.scene().find("Canvas/TheAd"), nullptr);
    ASSERT_NE(h.scene().findIncludingHidden("Canvas/TheAd"), nullptr);
    h.scene().findIncludingHidden("Canvas/TheAd")->setActive(true);
    EXPECT_NE(h.scene().find("Canvas/TheAd"), nullptr);
    EXPECT_EQ(h.scene().findWithTag("Player")->name(), "rider");
    EXPECT_EQ(h.scene().findAllWithTag("Player").size(), 1u);
}

TEST(Finding, ByNameFollowsRenamesDestroysAndCreationOrder) {
    Headless h;
    eng::GameObject *first = nullptr, *second = nullptr, *other = nullptr;
    h.load([&](eng::Scene& s) {
        first = &s.create("Twin");
        // Made between the two twins on purpose: once renamed, its place among the namesakes tells
        // creation order from renaming order.
        other = &s.create("Other");
        second = &s.create("Twin");
    });
    eng::Scene& s = h.scene();
    EXPECT_EQ(s.find("Twin"), first); // the first made of two namesakes
    first->setActive(false);
    // A hidden first namesake does not hide the others; the search moves on to the next shown one.
    EXPECT_EQ(s.find("Twin"), second);
    first->setActive(true);
    other->setName("Twin"); // renamed: found in its place among the namesakes
    EXPECT_EQ(s.find("Twin"), first);
    first->setName("Renamed");
    // The renamed object is ahead of second because it was created earlier, although it took the
    // name later. An index that simply appended renamed objects would return second here.
    EXPECT_EQ(s.find("Twin"), other);
    EXPECT_EQ(s.find("Renamed"), first);
    EXPECT_EQ(s.find("Other"), nullptr);
    s.destroy(*other);
    h.run(1);
    EXPECT_EQ(s.find("Twin"), second);
    s.destroy(*second);
    h.run(1);
    EXPECT_EQ(s.find("Twin"), nullptr);
    // A path whose first part no longer exists gives null, like a plain name does.
    EXPECT_EQ(s.find("Twin/Child"), nullptr);
}

TEST(Finding, ManyNamesakesLeavingInOneFrameLeaveTheRestInOrder) {
    Headless h;
    std::vector<eng::GameObject*> segs;
    h.load([&](eng::Scene& s) {
        for (int i = 0; i < 8; ++i) {
            segs.push_back(&s.create("Seg"));
            // Objects of another name are interleaved, so the namesakes are not neighbours in
            // creation order.
            s.create("Other");
        }
    });
    eng::Scene& s = h.scene();
    // The first, the last, two adjacent ones and one more go in a single frame, leaving 1, 4 and
    // 6.
    for (int i : {0, 2, 3, 5, 7}) s.destroy(*segs[static_cast<std::size_t>(i)]);
    h.run(1);
    // Since find returns the first match, removing it each time walks through the rest of the list
    // and reveals its whole order.
    for (int survivor : {1, 4, 6}) {
        EXPECT_EQ(s.find("Seg"), segs[static_cast<std::size_t>(survivor)]);
        s.destroy(*segs[static_cast<std::size_t>(survivor)]);
        h.run(1);
    }
    EXPECT_EQ(s.find("Seg"), nullptr);
    EXPECT_NE(s.find("Other"), nullptr);
}

TEST(Scenes, LoadByIndexAtTheEndOfTheFrameKeepsGameTime) {
    Headless h;
    h.engine.registerScene(3, "three", [](eng::Scene& s) { s.create("in three"); });
    h.load([](eng::Scene& s) { s.create("in zero"); });
    h.run(30);
    h.engine.loadScene(3);
    EXPECT_EQ(h.scene().buildIndex(), 0) << "the load waits for the end of the frame";
    h.run(1);
    EXPECT_EQ(h.scene().buildIndex(), 3);
    EXPECT_NE(h.scene().find("in three"), nullptr);
    // The 30 frames of the first scene and the one that carried the load add up to 31, so game
    // time is not reset. Scene time is zero because the new scene has not yet had a frame.
    EXPECT_NEAR(h.engine.time().time, 31.0 / 60.0, 1e-6);
    EXPECT_DOUBLE_EQ(h.engine.time().sceneTime, 0.0);
}

TEST(Scenes, AnUnknownIndexLogsOneLineAndKeepsTheScene) {
    Headless h;
    h.load([](eng::Scene&) {});
    h.engine.loadScene(42);
    // The index is looked up when the request is carried out, so a failure must leave the old
    // scene running.
    h.run(1);
    EXPECT_EQ(h.scene().buildIndex(), 0);
    EXPECT_EQ(h.engine.log().captured().size(), 1u);
    EXPECT_TRUE(h.engine.log().contains("42"));
}

TEST(Scenes, EveryLoadHasItsOwnSerialEvenAtTheSameAddress) {
    Headless h;
    h.load([](eng::Scene&) {});
    std::vector<std::uint64_t> serials{h.scene().loadSerial()};
    for (int i = 0; i < 5; ++i) {
        h.engine.loadScene(0);
        h.run(1);
        // The allocator may give a new scene the address of the old one, so a pointer cannot tell
        // two loads apart; the strictly growing serial can.
        EXPECT_GT(h.scene().loadSerial(), serials.back());
        serials.push_back(h.scene().loadSerial());
    }
}

TEST(Scenes, LoadNowDuringAFrameLogsOneLineAndLoadsAtItsEnd) {
    struct LoadsNow : eng::Behaviour {
        // Both results live in the test because this behaviour is destroyed with its scene at the
        // end of frame 2, so its own fields could not be read afterwards.
        int* answers = nullptr; // -1 not asked, 0 false, 1 true
        bool* lateRan = nullptr;
        void update() override {
            // Replacing the scene here would destroy the behaviour while its own update is
            // running, so the call returns false and the load is left for the end of the frame.
            if (time().frameCount == 2) *answers = engine().loadSceneNow(5) ? 1 : 0;
        }
        void lateUpdate() override {
            if (time().frameCount == 2) *lateRan = true; // the running scene is still there
        }
    };
    Headless h;
    h.engine.registerScene(5, "five", [](eng::Scene& s) { s.create("in five"); });
    int answer = -1;
    bool lateRan = false;
    h.load([&](eng::Scene& s) {
        auto& b = s.create("loader").add<LoadsNow>();
        b.answers = &answer;
        b.lateRan = &lateRan;
    });
    h.run(2);
    // The value 0 also rules out -1, which would mean that the update had not asked at all.
    EXPECT_EQ(answer, 0) << "nothing loaded at the call";
    EXPECT_TRUE(lateRan);
    EXPECT_EQ(h.engine.log().captured().size(), 1u);
    EXPECT_TRUE(h.engine.log().contains("loadSceneNow(5)"));
    EXPECT_EQ(h.scene().buildIndex(), 5) << "loaded at the end of the frame";
    EXPECT_NE(h.scene().find("in five"), nullptr);
}

TEST(WorldSystems, RunInSlotOrderAroundTheBehaviourSteps) {
    struct Noting : eng::WorldSystem {
        std::vector<std::string>* log;
        std::string name;
        Noting(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
        void step(eng::Scene&, float dt) override { log->push_back(name + (dt > 0.0f ? "" : " (paused)")); }
    };
    struct Stepper : eng::Behaviour {
        std::vector<std::string>* log = nullptr;
        void update() override { log->push_back("update"); }
        void lateUpdate() override { log->push_back("late"); }
    };
    Headless h;
    std::vector<std::string> log;
    h.load([&](eng::Scene& s) {
        s.create("b").add<Stepper>().log = &log;
        // Trails is set before navigation, yet navigation must step first: the slot decides the
        // order, not the order of the calls.
        s.setSystem(eng::WorldSlot::Trails, std::make_unique<Noting>(&log, "trails"));
        s.setSystem(eng::WorldSlot::Navigation, std::make_unique<Noting>(&log, "navigation"));
    });
    // These two slots were not set by the test and are filled all the same.
    EXPECT_NE(h.scene().system(eng::WorldSlot::Physics), nullptr);
    EXPECT_NE(h.scene().system(eng::WorldSlot::Animation), nullptr);
    h.run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "navigation", "trails", "late"}));
    log.clear();
    // At scale 0 the systems are still stepped, with a dt of zero, and the behaviours keep
    // updating; a system has to cope with a zero dt.
    h.engine.time().timeScale = 0.0f;
    h.run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "navigation (paused)", "trails (paused)", "late"}));
}

TEST(RandomSource, BoundsAndRepeatability) {
    eng::Random a(7), b(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = a.range(0, 3);
        // The integer range leaves out its upper bound, so range(0, 3) gives 0, 1 or 2. Both
        // generators share a seed and must agree draw by draw.
        ASSERT_EQ(v, b.range(0, 3));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = a.range(0.5f, 0.8f);
        // The result is unused, but b must make the same draws as a or the two sequences would
        // drift apart on the next round.
        b.range(0.5f, 0.8f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.8f);
        sawLow |= v == 0;
        sawTop |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawTop);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

TEST(InputState, WentDownAndUpThisFrame) {
    eng::Input in;
    in.setKey(eng::Key::T, true);
    EXPECT_TRUE(in.keyDown(eng::Key::T));
    // Starting a new frame clears the "went down" mark but keeps the key held, so keyDown is true
    // for one frame and key until the release.
    in.beginFrame();
    EXPECT_FALSE(in.keyDown(eng::Key::T));
    EXPECT_TRUE(in.key(eng::Key::T));
    in.setKey(eng::Key::T, false);
    EXPECT_TRUE(in.keyUp(eng::Key::T));
    in.setMouseButton(0, true);
    // Mouse button 0 answers to the name "Fire1".
    EXPECT_TRUE(in.buttonDown("Fire1"));
    in.setVirtualButton("Jump", true);
    EXPECT_TRUE(in.button("Jump"));
}

TEST(Numbers, HalvesRoundToEven) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 7.49 is no tie and goes to
    // the nearest.
    EXPECT_EQ(eng::roundHalfEven(2.5), 2);
    EXPECT_EQ(eng::roundHalfEven(3.5), 4);
    EXPECT_EQ(eng::roundHalfEven(-0.5), 0);
    EXPECT_EQ(eng::roundHalfEven(7.49), 7);
}

} // namespace

namespace {

TEST(InputState, AScriptedSourceChangesInputOnItsFrames) {
    struct Reader : eng::Behaviour {
        std::vector<std::uint64_t> downFrames, upFrames;
        void update() override {
            if (input().keyDown(eng::Key::T)) downFrames.push_back(time().frameCount);
            if (input().keyUp(eng::Key::T)) upFrames.push_back(time().frameCount);
        }
    };
    testing_support::Headless h;
    eng::ScriptedInput script;
    h.engine.addInputSource(script);
    Reader* r = nullptr;
    h.load([&](eng::Scene& s) { r = &s.create("r").add<Reader>(); });
    // The key is down from frame 3 and released on frame 6, so it is held for frames 3, 4 and 5
    // and the release shows on 6 itself.
    script.holdKey(eng::Key::T, 3, 6);
    h.run(10);
    EXPECT_EQ(r->downFrames, std::vector<std::uint64_t>{3});
    EXPECT_EQ(r->upFrames, std::vector<std::uint64_t>{6});
    // Used-up entries are dropped, so a finished script is empty.
    EXPECT_TRUE(script.empty());
}

} // namespace
