/*
 * Resolves a resource path to a content file and reads it whole within the bound.
 */
#include "src/manager/ContentText.h"

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/storage/WholeFile.h"

namespace kelpline {

std::optional<std::string> ContentText::Read(std::string_view resourcePath, const std::vector<std::string>& extensions,
                                             std::size_t maxBytes) {
    auto file = kl::ResolveContentFile(resourcePath, extensions);
    if (!file) return std::nullopt;
    kl::WholeFile read = kl::WholeFile::Read(*file, maxBytes);
    if (read.ok()) return std::move(read.text);
    // A file that is gone by the time it is read counts as an ordinary miss and is not logged.
    if (read.status != kl::WholeFile::Status::Missing) kl::Log::Error("Content not read: " + read.error);
    return std::nullopt;
}

}  // namespace kelpline
