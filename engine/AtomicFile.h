#pragma once
#include <string>

namespace engine {

// Replaces a file's whole content so that a crash leaves either the old file or the new one:
// writes beside it, flushes to the disk, renames over it and flushes the folder.
// Failures throw std::runtime_error naming the file, and leave no temporary file behind.
void WriteFileAtomically(const std::string& path, const std::string& content);

} // namespace engine
