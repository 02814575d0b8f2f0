/*
 * Finds and reads text files below the content folder. Both loaders pass the caller's path through
 * Resolve, which refuses what leads outside, and then hand the files they find to Read. Files
 * found by listing a folder are checked again with IsInside, since an entry may itself be a link
 * to somewhere else.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Made canonical so that it can be compared with resolved paths part by part.
fs::path ContentRoot() { return fs::weakly_canonical(fs::path(Engine::Current().GetSettings().contentFolder)); }

// Compares whole path parts, so "/data/content2" is not inside "/data/content", as a plain text
// prefix would suggest. Both paths must already be canonical.
bool IsInside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue; // a trailing separator of the root
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

// The path inside the content folder, links resolved; anything that leads out of it is refused.
fs::path Resolve(const std::string& relative) {
    const fs::path given(relative);
    const fs::path root = ContentRoot();
    if (given.is_absolute() || given.has_root_name())
        throw std::invalid_argument("Resource path is absolute: " + relative);
    // Normalizing folds inner steps: "a/../b" becomes "b", and "a/../../b" becomes "../b". A path
    // that climbs out thus shows it in its first part.
    const fs::path lexical = given.lexically_normal();
    if (!lexical.empty() && *lexical.begin() == "..")
        throw std::invalid_argument("Resource path leads out of the content folder: " + relative);
    // Links are followed only here, so the result needs its own check after the textual one.
    const fs::path resolved = fs::weakly_canonical(root / lexical);
    if (!IsInside(resolved, root))
        throw std::invalid_argument("Resource path leads out of the content folder: " + relative);
    return resolved;
}

TextAsset Read(const fs::path& file, const fs::path& root) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read resource " + file.string());
    std::stringstream content;
    content << in.rdbuf();
    return TextAsset{file.stem().string(), file.lexically_relative(root).generic_string(), content.str()};
}

} // namespace

std::optional<TextAsset> Resources::LoadText(const std::string& path) {
    const fs::path root = ContentRoot();
    const fs::path resolved = Resolve(path);
    std::error_code error;
    // An exact file name wins, so a path with its extension is never ambiguous.
    if (fs::is_regular_file(resolved, error)) return Read(resolved, root);
    // The content folder itself is no asset; without this line the search below would look in its
    // parent.
    if (resolved == root) return std::nullopt;

    const fs::path folder = resolved.parent_path();
    // Compared with stem(), which strips only the last extension: "en" finds "en.txt" but not
    // "en.us.txt".
    const std::string stem = resolved.filename().string();
    if (stem.empty() || !fs::is_directory(folder, error)) return std::nullopt;
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().stem() == stem &&
            IsInside(fs::weakly_canonical(entry.path()), root))
            matches.push_back(entry.path());
    if (matches.empty()) return std::nullopt;
    if (matches.size() > 1) {
        // Directory order is unspecified; sorting makes the message name the same two files each
        // time.
        std::sort(matches.begin(), matches.end());
        throw std::runtime_error("Resource '" + path + "' names more than one file: " + matches[0].filename().string() +
                                 ", " + matches[1].filename().string());
    }
    return Read(matches.front(), root);
}

std::vector<TextAsset> Resources::LoadAllTexts(const std::string& folder) {
    const fs::path root = ContentRoot();
    const fs::path resolved = Resolve(folder);
    std::vector<TextAsset> assets;
    std::error_code error;
    if (!fs::is_directory(resolved, error)) return assets;
    // Linked subfolders are not entered, as the iterator does not follow directory links by
    // default.
    for (const auto& entry : fs::recursive_directory_iterator(resolved, error)) {
        if (!entry.is_regular_file(error)) continue;
        // A link inside the folder may point anywhere: only what stays inside is read.
        if (!IsInside(fs::weakly_canonical(entry.path()), root)) {
            Log::Warning("[Resources] Skipped " + entry.path().string() + ": it links out of the content folder");
            continue;
        }
        assets.push_back(Read(entry.path(), root));
    }
    std::sort(assets.begin(), assets.end(), [](const TextAsset& a, const TextAsset& b) { return a.path < b.path; });
    return assets;
}

} // namespace engine
