#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TextAsset {
    std::string name; // the file name without its extension, as assets are named
    std::string path; // from the content folder, with '/' and the extension: "Languages/en/main.properties"
    std::string text;
};

// Text assets of the content folder (Settings::contentFolder). Paths are relative to it, use '/'
// and may leave out the file's extension. A path that leads out of the content folder (through
// "..", from the root or by a link) throws std::invalid_argument.
class Resources {
public:
    // The asset at the path: the file itself, or the one file whose name without extension it is.
    // Nothing when there is none; two candidates ("en.txt" and "en.json") throw std::runtime_error.
    static std::optional<TextAsset> LoadText(const std::string& path);
    // Every file under the folder and its subfolders, ordered by path; none for a missing folder.
    static std::vector<TextAsset> LoadAllTexts(const std::string& folder);
};

} // namespace engine
