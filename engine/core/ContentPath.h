#pragma once
// Where the built content lives and how a resource path (without extension) maps to a file in it.
// The content folder is, in order: SetContentDir(), the environment variable the game names with
// SetContentDirVariable (none until it does), "content" beside the executable or in the folder above it, "content"
// in the working folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kl {

void SetContentDir(std::string dir);
// The environment variable that may name the content folder ("KELPLINE_CONTENT_DIR" for our game); empty for none.
void SetContentDirVariable(std::string name);
const std::string& ContentDir();
// The first existing file for the resource path with one of the extensions (".svg", ".png", …), or nothing.
// Paths with "..", a leading '/' or a backslash are refused.
std::optional<std::string> ResolveContentFile(std::string_view resourcePath,
                                              const std::vector<std::string>& extensions);
// The whole text of the resource path (tried with ".csv", ".txt", ".json", then as written), or nothing.
std::optional<std::string> ReadContentText(std::string_view resourcePath);
bool IsSafeResourcePath(std::string_view resourcePath);

}  // namespace kl
