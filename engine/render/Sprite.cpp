/*
 * Turns source paths into small numbers through one table shared by the whole process. An id is
 * the path's index in the deque, and the map finds the id of a path seen before; one mutex guards
 * both. Entries are not removed, so PathOf can return a reference that outlives its lock.
 */
#include "engine/render/Sprite.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace kl {
namespace {

struct PathTable {
    std::mutex mutex;
    std::deque<std::string> paths{std::string{}};  // id 0 is the empty sprite; deque keeps references stable
    std::unordered_map<std::string, uint32_t> ids;
};

PathTable& Table() {
    static PathTable table;
    return table;
}

}  // namespace

uint32_t Sprite::InternPath(std::string_view path) {
    if (path.empty()) return 0;
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    std::string key(path);
    if (auto it = t.ids.find(key); it != t.ids.end()) return it->second;
    // The size before the push is the index the new path will get; the first real path gets 1.
    auto id = static_cast<uint32_t>(t.paths.size());
    t.paths.push_back(key);
    t.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Sprite::PathOf(uint32_t sourceId) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    // An id outside the table yields the empty path.
    return sourceId < t.paths.size() ? t.paths[sourceId] : t.paths[0];
}

Sprite::Sprite(std::string_view path, float pixelsPerUnit, Vec2 pivot)
    : pivot(pivot), pixelsPerUnit(pixelsPerUnit), sourceId_(InternPath(path)) {}

Sprite Sprite::FromRect(std::string_view path, Rect rect, float pixelsPerUnit, Vec2 pivot) {
    Sprite s(path, pixelsPerUnit, pivot);
    s.rect = rect;
    return s;
}

const std::string& Sprite::path() const { return PathOf(sourceId_); }

}  // namespace kl
