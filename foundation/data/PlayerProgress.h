/*
 * Nests a level name and a position in plain structs that nlohmann/json converts to and from JSON
 * objects.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Library::Data {

// A player's position per level, as plain serialisable records.
struct Vector3Data {
    float X = 0, Y = 0, Z = 0;

    Vector3Data() = default;
    Vector3Data(float x, float y, float z) : X(x), Y(y), Z(z) {}
};

struct PositionOnLevel {
    std::string Level; // the level's name
    Vector3Data Position;

    PositionOnLevel() = default;
    PositionOnLevel(std::string level, Vector3Data position) : Level(std::move(level)), Position(position) {}
    // The position stays at the origin, (0, 0, 0).
    explicit PositionOnLevel(std::string level) : Level(std::move(level)) {}
};

struct WorldData {
    // The type is written with its namespace because the member takes the same name.
    Library::Data::PositionOnLevel PositionOnLevel;

    WorldData() = default;
    explicit WorldData(std::string level) : PositionOnLevel(std::move(level)) {}
};

struct PlayerProgress {
    Library::Data::WorldData WorldData;

    PlayerProgress() = default;
    explicit PlayerProgress(std::string initialLevel) : WorldData(std::move(initialLevel)) {}
};

// The field names listed here are the JSON keys, so renaming a field changes the stored format;
// reading an object that lacks one of them throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Vector3Data, X, Y, Z)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PositionOnLevel, Level, Position)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WorldData, PositionOnLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerProgress, WorldData)

} // namespace Library::Data
