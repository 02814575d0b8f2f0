/*
 * Checks the 2D physics queries and the settings and geometry behind them. The Shapes fixture lays
 * out a row of colliders on separate layers, and its tests probe them with overlaps, rays and
 * closest points, with and without a layer mask. The layer tests load settings from JSON text,
 * from the project and from a broken file, and expect a faulty one to be refused whole. The last
 * test splits outlines into polygons and verifies count, size, winding, convexity and total area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PolygonDecomposition.h"
#include "tests/engine/PhysicsTestObjects.h"

using namespace physics_test;

namespace {

// Sorts the names, so tests do not depend on the order in which a query returns its colliders.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (auto* c : colliders) names.push_back(c->GetGameObject()->Name());
    std::sort(names.begin(), names.end());
    return names;
}

// Boxes on layer 20 at (0, 0) and (3, 0), a circle on layer 21 at (1, 0), a trigger ball on layer 22 at (6, 0).
struct Shapes : ::testing::Test {
    static constexpr int WALLS = 20, COINS = 21, ZONES = 22;
    Engine eng;
    GameObject* wall = MakeBox("wall", {0, 0}, {1, 1});
    GameObject* far = MakeBox("far", {3, 0}, {1, 1});
    GameObject* coin = GameObject::Create("coin");
    GameObject* zone = MakeBall("zone", {6, 0});

    void SetUp() override {
        // The zone is a ball with a body and would fall out of its place if the engine stepped
        // under gravity.
        Physics2D::SetGravity({0, 0});
        wall->SetLayer(WALLS);
        far->SetLayer(WALLS);
        coin->GetTransform().SetPosition({1, 0});
        coin->AddComponent<CircleCollider2D>();
        coin->SetLayer(COINS);
        zone->SetLayer(ZONES);
        zone->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    }
};

} // namespace

TEST_F(Shapes, OverlapQueriesFilterByLayerMask) {
    using V = std::vector<std::string>;
    // The circle spans x from 0.3 to 0.7, and the wall ends where the coin begins, at 0.5, so it
    // meets both.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, 0}, 0.2f)), (V{"coin", "wall"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, 0}, 0.2f, LayerMask::Of(COINS))), (V{"coin"}));
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0}, 0.2f, LayerMask::Of(ZONES)), nullptr);
    // The zone reaches to 6.5 and the query circle starts at 6.4, so they overlap although the
    // centre lies outside.
    EXPECT_EQ(Physics2D::OverlapCircle({6.6f, 0}, 0.2f)->GetGameObject(), zone) << "triggers count";
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.3f})->GetGameObject(), wall);
    // The inverted mask admits each layer except the walls.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.3f}, ~LayerMask::Of(WALLS)), nullptr);

    // A thin box across the wall's edge and the coin; turned upright it meets the coin only.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 0}, {1.2f, 0.1f}, 0)), (V{"coin", "wall"}));
    // The angle is in degrees. Lying flat the box spans x from 0.4 to 1.6 and reaches the wall's
    // edge at 0.5; upright it spans 0.95 to 1.05.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 0}, {1.2f, 0.1f}, 90)), (V{"coin"}));
    EXPECT_EQ(Physics2D::OverlapBox({1, 0}, {1.2f, 0.1f}, 90, LayerMask::Of(WALLS)), nullptr);

    std::array<Collider2D*, 4> buffer{nullptr, nullptr, nullptr, nullptr};
    Collider2D* marker = far->GetComponent<Collider2D>();
    // A known pointer in every slot shows afterwards which entries the query wrote.
    buffer.fill(marker);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.5f, 0}, 0.2f, buffer), 2);
    EXPECT_EQ(buffer[2], marker) << "entries past the count keep what they held";
    // Two colliders match, but the count is limited by the room in the buffer.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.5f, 0}, 0.2f, std::span(buffer).first(1)), 1);

    wall->GetTransform().SetPosition({0, 10}); // moved by code, seen without a step
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.3f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 10.3f})->GetGameObject(), wall);
}

TEST_F(Shapes, RaycastFindsTheNearestColliderOnTheMask) {
    // The direction has length 2, yet the distance below is 2.5 in world units, from -3 to the
    // wall's edge at -0.5: the length of the direction does not scale it.
    auto hit = Physics2D::Raycast({-3, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject(), wall);
    EXPECT_NEAR(hit.point.x, -0.5f, 0.02f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));

    EXPECT_EQ(Physics2D::Raycast({-3, 0}, {1, 0}, 100, LayerMask::Of(ZONES)).collider->GetGameObject(), zone);
    // The wall is 2.5 away, beyond the limit of 2.
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 2));
    // A zero direction gives no hit.
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {0, 0}));
    hit = Physics2D::Raycast({3, 0}, {1, 0}, 100, LayerMask::Of(WALLS));
    EXPECT_FALSE(hit) << "a ray starting inside a collider does not hit it";
    // The ray starts inside the wall, so it passes it by and reports the next box on the mask.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, LayerMask::Of(WALLS)).collider->GetGameObject(), far);
}

TEST_F(Shapes, ClosestPointOfACollider) {
    auto* circle = coin->GetComponent<Collider2D>();
    // The point is straight above the centre, so the nearest point is the top of the circle, 0.5
    // up.
    Vector2 p = circle->ClosestPoint({1, 3});
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 0.5f, 1e-4);
    EXPECT_EQ(circle->ClosestPoint({1.1f, 0}), Vector2(1.1f, 0)) << "inside";
    Vector2 q = wall->GetComponent<Collider2D>()->ClosestPoint({0, -4});
    EXPECT_NEAR(q.y, -0.5f, 0.02f);
}

TEST(PhysicsLayers, RegistryNamesLayersAndRejectsBadSettingsWhole) {
    CollisionLayers layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("Player"), -1);
    layers.SetLayerName(8, "Player");
    EXPECT_EQ(layers.LayerToName(8), "Player");
    // The name already belongs to layer 8, and a name may stand for one layer only.
    EXPECT_THROW(layers.SetLayerName(9, "Player"), std::invalid_argument);
    EXPECT_THROW(layers.SetLayerName(32, "Far"), std::out_of_range);
    EXPECT_THROW(layers.IsIgnored(-1, 0), std::out_of_range);

    // Loading adds to the names already set: the pair refers to Player, which was named by code
    // above and is not in this text.
    layers.Load(nlohmann::json::parse(R"({"layers": {"Enemy": 9}, "ignoredCollisions": [["Player", "Enemy"]]})"));
    EXPECT_EQ(layers.NameToLayer("Enemy"), 9);
    // Asked in the opposite order to the file, since an ignored pair holds both ways.
    EXPECT_TRUE(layers.IsIgnored(9, 8));
    EXPECT_FALSE(layers.IsIgnored(8, 8));

    // Each text breaks a different rule: not an object, an index out of range, an index that is no
    // number, two names for one index, Default moved, an unknown name in a pair, and a pair with
    // one name.
    const char* bad[] = {
        R"([1, 2])",
        R"({"layers": {"Far": 40}})",
        R"({"layers": {"Odd": "x"}})",
        R"({"layers": {"Twin": 10, "Other": 10}})",
        R"({"layers": {"Default": 10}})",
        R"({"layers": {"Water": 4}, "ignoredCollisions": [["Water", "Nope"]]})",
        R"({"ignoredCollisions": [["Player"]]})",
    };
    // The same registry takes all the texts in turn, so anything kept from a refused one would
    // show in the checks. Water is the telling case: its layer entry is valid, and the fault comes
    // later in the text.
    for (const char* text : bad) {
        EXPECT_ANY_THROW(layers.Load(nlohmann::json::parse(text))) << text;
        EXPECT_EQ(layers.NameToLayer("Water"), -1) << text << ": nothing of a bad file is taken";
        EXPECT_EQ(layers.LayerToName(10), "") << text;
        EXPECT_EQ(layers.NameToLayer("Default"), 0) << text;
    }
}

TEST(PhysicsLayers, ProjectSettingsNameTheGameLayers) {
    Engine eng;
    for (const char* name :
         {"Default", "Player", "Enemy", "ProjectilePlayer", "ProjectileEnemy", "waterPlayer", "waterEnemy",
          "CloseWeaponPlayer", "CloseWeaponEnemy", "PlayerDefence", "EnemyDefence", "BombPlayer", "BombEnemy"})
        EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
    // Default is layer 0, so its bit in the mask is 1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Player"}), 1 | LayerMask::Of(LayerMask::NameToLayer("Player")));
    // A misspelt name throws and is not silently left out of the mask.
    EXPECT_THROW(LayerMask::GetMask({"Playr"}), std::invalid_argument);
}

TEST(PhysicsLayers, BrokenSettingsFileIsAClearError) {
    auto folder = std::filesystem::temp_directory_path() / "vorrel-physics-settings";
    // Opening a file for writing does not create folders, so they have to exist first.
    std::filesystem::create_directories(folder / "engine");
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the engine reads it. Gravity is given one number where a vector needs two.
    std::ofstream(folder / PhysicsModule::SETTINGS_FILE) << R"({"gravity": [0], "layers": {}})";
    Engine::Settings settings;
    settings.contentFolder = folder.string();
    Engine eng(settings);
    // The error is expected from Get and not from the Engine's constructor, which stands outside
    // the try. It is caught by hand because the message must name both the file and the faulty
    // key.
    try {
        PhysicsModule::Get();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("physics2d.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("gravity"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(folder);
}

TEST(PhysicsShapes, PolygonsSplitIntoConvexPiecesBox2DTakes) {
    std::vector<Vector2> twelve;
    // 0.5236 is about π/6, so the twelve points lie 30 degrees apart, counter-clockwise on the
    // unit circle. Their area is 12 · ½ · sin 30° = 3.
    for (int i = 0; i < 12; ++i) twelve.push_back({std::cos(i * 0.5236f), std::sin(i * 0.5236f)});
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        float area;
        size_t pieces; // 0: any number
    };
    Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"square with repeats", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
        {"twelve-gon", twelve, 3.0f, 2},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 0},
        {"L clockwise", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 3, 0},
        {"bow tie: its hull", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1, 1},
        {"a line", {{0, 0}, {1, 0}}, 0, 0},
    };
    for (const auto& c : cases) {
        auto pieces = DecomposePolygon(c.outline);
        if (c.pieces) {
            EXPECT_EQ(pieces.size(), c.pieces) << c.name;
        }
        float area = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), static_cast<size_t>(MAX_POLYGON_VERTICES)) << c.name;
            EXPECT_GT(SignedArea2(piece), 0) << c.name << ": counter-clockwise";
            for (size_t i = 0; i < piece.size(); ++i) {
                // Takes three corners in a row, wrapping at the end. Their cross product is
                // positive for a left turn; the small negative limit allows for rounding and for
                // corners in a line.
                Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
                EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), -1e-6f) << c.name << ": convex";
            }
            // SignedArea2 gives twice the area, hence the half. An overlap between pieces would
            // raise the sum and a gap would lower it, so the total tests the split as a whole.
            area += SignedArea2(piece) / 2;
        }
        EXPECT_NEAR(area, c.area, 1e-4) << c.name;
    }
}
