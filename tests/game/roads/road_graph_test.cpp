// The road graph: connections, their checks, the buffer and the derived segments.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/roads/RoadGraphEdge.h"
#include "tests/game/roads/RoadFixture.h"

namespace {

using game::roads::RoadGraphEdge;
using game::roads::RoadNetwork;
using game::roads::RoadNode;
using roads_test::RoadWorld;

// Each test gets its own network holding two unjoined nodes, a at nodes[0] and b at nodes[1]. Both
// pointers are borrowed from the scene, which owns the objects.
struct Graph : RoadWorld {
    eng::GameObject* a = nullptr;
    eng::GameObject* b = nullptr;
    Graph() {
        a = network->CreateNode({0, 0, 0});
        b = network->CreateNode({5, 0, 0});
    }
    RoadNode& A() const { return *a->get<RoadNode>(); }
    RoadNode& B() const { return *b->get<RoadNode>(); }
};

// Returns true when the join is refused as a duplicate. A false result means the connection was
// really added, so calling this changes the graph. An exception of another type passes through and
// fails the test.
bool duplicateError(RoadNode& from, eng::GameObject& to, bool oneWay) {
    try {
        from.AddConnection(to, oneWay);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Duplicate node connection added");
        return true;
    }
    return false;
}

TEST(RoadGraph, TwoWayJoinThenReversedJoinFailsAndChangesNothing) {
    Graph g;
    g.A().AddConnection(*g.b, false);
    ASSERT_EQ(g.A().Connections.size(), 1u);
    ASSERT_EQ(g.B().Connections.size(), 1u);
    EXPECT_EQ(g.A().Connections[0].get(), g.b);
    EXPECT_EQ(g.B().Connections[0].get(), g.a);
    // b already lists a from the two-way join, so the reversed call throws. The sizes are checked
    // again below because a join that failed halfway would leave one list longer.
    EXPECT_TRUE(duplicateError(g.B(), *g.a, false));
    EXPECT_EQ(g.A().Connections.size(), 1u);
    EXPECT_EQ(g.B().Connections.size(), 1u);
}

TEST(RoadGraph, OneWayJoinsBothWaysSucceed) {
    Graph g;
    // A one-way join writes to the list of its start alone. That is why b to a is still free
    // afterwards, while a second a to b is refused.
    g.A().AddConnection(*g.b, true);
    EXPECT_EQ(g.A().Connections.size(), 1u);
    EXPECT_TRUE(g.B().Connections.empty());
    EXPECT_FALSE(duplicateError(g.B(), *g.a, true));
    EXPECT_EQ(g.B().Connections.size(), 1u);
    EXPECT_TRUE(duplicateError(g.A(), *g.b, true));
}

// The graph holds the single connection b to a. The pair a, b is therefore valid, as a's own list
// is empty, and b, a is not. A node paired with itself is invalid whatever the lists hold.
TEST(RoadGraph, ValidConnectionConsultsOnlyTheStart) {
    Graph g;
    g.B().AddConnection(*g.a, true);
    const struct {
        eng::GameObject* start;
        eng::GameObject* end;
        bool valid;
    } cases[] = {{g.a, g.a, false}, {g.a, g.b, true}, {g.b, g.a, false}, {g.b, g.b, false}};
    for (const auto& c : cases) EXPECT_EQ(RoadNetwork::IsValidConnection(c.start, c.end), c.valid);
}

TEST(RoadGraph, SegmentsOncePerJoinedPair) {
    Graph g;
    eng::GameObject* c = g.network->CreateNode({0, 0, 5}, *g.a); // joined both ways at creation
    g.A().AddConnection(*g.b, true);
    g.network->RebuildRoadData();
    // The lists are a: c, b and c: a. Walking nodes in order gives a-c, then a-b, and c's entry
    // for a is the first pair again, so two segments remain of three connections.
    ASSERT_EQ(g.network->Segments.size(), 2u);
    EXPECT_EQ(g.count("Segment added"), 2u);
    EXPECT_TRUE(g.network->Segments[0].Equals(RoadGraphEdge(c, g.a))); // either order
    EXPECT_EQ(g.network->Segments[0].StartPoint.get(), g.a);           // from the first in `nodes`
    EXPECT_TRUE(RoadGraphEdge::Equals(g.network->Segments[1], RoadGraphEdge(g.a, g.b)));
    EXPECT_FALSE(g.network->Segments[1].Equals(RoadGraphEdge(g.b, c)));
}

TEST(RoadGraph, BufferCommitsInOrderOrIsDestroyed) {
    Graph g;
    // Applying an empty buffer is allowed and leaves the two nodes as they were.
    g.network->ApplyBuffer();
    EXPECT_EQ(g.network->nodes.size(), 2u);
    eng::GameObject* x = g.network->CreateBufferedNode({1, 0, 1});
    eng::GameObject* y = g.network->CreateBufferedNode({2, 0, 2});
    EXPECT_TRUE(x->compareTag("RoadNode"));
    EXPECT_EQ(x->transform().position(), eng::Vec3(1, 0, 1));
    g.network->ApplyBuffer();
    ASSERT_EQ(g.network->nodes.size(), 4u);
    EXPECT_EQ(g.network->nodes[2].get(), x);
    EXPECT_EQ(g.network->nodes[3].get(), y);
    EXPECT_TRUE(g.network->nodeBuffer.empty());
    eng::ObjectRef z = g.network->CreateBufferedNode({3, 0, 3});
    g.network->DestroyBuffer();
    // DestroyBuffer empties the list at once, but the object itself goes at the end of a frame, so
    // the reference is tested after one has run.
    g.h.run(1);
    EXPECT_FALSE(z);
    EXPECT_EQ(g.network->nodes.size(), 4u);
    EXPECT_TRUE(g.network->nodeBuffer.empty());
}

TEST(RoadGraph, ConnectionsToADestroyedNodeAreSkipped) {
    Graph g;
    eng::GameObject* c = g.network->CreateBufferedNode({0, 0, 9});
    g.A().AddConnection(*g.b, false);
    g.A().AddConnection(*c, false);
    g.network->DestroyBuffer(); // c goes at the end of the frame; a still lists it
    // The first frame removes c at its end and the second draws without it, so the shapes counted
    // below come from a frame in which c is gone. The pointer c must not be used from here on.
    g.h.run(2);
    g.network->RebuildRoadData();
    EXPECT_EQ(g.network->Segments.size(), 1u);
    // The dead entry in a's list does not get in the way of checking a new end.
    EXPECT_TRUE(RoadNetwork::IsValidConnection(g.a, g.network->CreateNode({7, 0, 7})));
    const eng::DebugDraw& d = g.h.engine.debugDraw();
    EXPECT_EQ(d.count(eng::DebugShape::Kind::SolidCube), 2u); // a and b (the new node joins next frame)
    EXPECT_EQ(d.count(eng::DebugShape::Kind::Line), 2u);      // a - b both ways, nothing to the gone node
}

} // namespace
