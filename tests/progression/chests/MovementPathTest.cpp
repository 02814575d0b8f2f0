/*
 * Walks a path component point by point and compares the x coordinates it hands out. Walk builds a
 * fresh path for each case with point i at x = i, so the numbers returned read directly as the
 * indices visited.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "progression/chests/MovementPath.h"

using App::Chests::MovementPath;
using App::Chests::PathTypes;

namespace {

std::vector<float> Walk(PathTypes type, int points, int steps) {
    auto* root = engine::GameObject::Create("Path");
    auto* path = root->AddComponent<MovementPath>();
    path->PathType = type;
    for (int i = 0; i < points; ++i) {
        auto* point = engine::GameObject::Create("P" + std::to_string(i), root);
        point->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
        path->PathElements.emplace_back(point);
    }
    std::vector<float> xs;
    // A step that yields no point adds nothing, so the empty path comes out as an empty list.
    for (int i = 0; i < steps; ++i)
        if (auto at = path->GetNextPathPoint()) xs.push_back(at->x);
    return xs;
}

} // namespace

TEST(MovementPath, LinearGoesBackAndForthLoopStartsOverAndAnEmptyPathGivesNothing) {
    engine::Engine eng;
    // The turn at either end does not repeat the end point: after 2 comes 1, not another 2.
    EXPECT_EQ(Walk(PathTypes::linear, 3, 7), (std::vector<float>{0, 1, 2, 1, 0, 1, 2}));
    EXPECT_EQ(Walk(PathTypes::loop, 3, 7), (std::vector<float>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(Walk(PathTypes::loop, 1, 3), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(Walk(PathTypes::linear, 0, 3).empty());
}
