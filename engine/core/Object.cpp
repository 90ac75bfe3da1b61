/*
 * Maps ids to live objects; constructors add entries and destructors remove them, which is how a
 * Handle notices a destroyed object.
 */
#include "engine/core/Object.h"

#include <unordered_map>

namespace kl {
namespace {
// Starts at 1 because Handle uses 0 for no object.
ObjectId gNextId = 1;
std::unordered_map<ObjectId, Object*>& Registry() {
    static std::unordered_map<ObjectId, Object*> registry;
    return registry;
}
}  // namespace

Object::Object() : id_(gNextId++) { Registry().emplace(id_, this); }
Object::~Object() { Registry().erase(id_); }

Object* Object::FindById(ObjectId id) {
    auto& reg = Registry();
    auto it = reg.find(id);
    return it == reg.end() ? nullptr : it->second;
}
size_t Object::LiveCount() { return Registry().size(); }

}  // namespace kl
