#pragma once
#include <string>

namespace engine {

// Stored preferences: small values by key (volume, language, consent), kept in the data folder's
// "PlayerPrefs.json". Each key holds one kind of value; reading a missing key, or a key that holds
// another kind, gives the default passed. Changes are written by Save(), when the application
// pauses and when the engine ends; a write goes to a temporary file that is flushed and then
// renamed over the old one, so a crash leaves the old or the new file, never half of one.
// A damaged file reads as empty, with a warning; it is kept beside as "PlayerPrefs.json.damaged"
// (".damaged.2", ".damaged.3" ... when that name is taken: none is overwritten).
// Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "PlayerPrefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    // A value that is not finite throws std::invalid_argument: it could not be stored.
    static void SetFloat(const std::string& key, float value);
    // Text that is not valid UTF-8 (in the key or the value) throws std::invalid_argument.
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the changes now. A failed write is logged as an error and the values stay in memory,
    // to be written by the next save.
    static void Save();
};

} // namespace engine
