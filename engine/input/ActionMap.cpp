/*
 * Stores a list of keys per action number and answers each question by asking Input about the
 * bound keys until one says yes. An action without keys has an empty list, so its answers are
 * false.
 */
#include "engine/input/ActionMap.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace kl {

void ActionMap::BindId(int action, std::initializer_list<KeyCode> keys) {
    if (action < 0) return;
    const auto index = static_cast<size_t>(action);
    // Fills gaps with empty lists: binding action 5 first makes six entries.
    if (keys_.size() <= index) keys_.resize(index + 1);
    for (KeyCode key : keys)
        if (key != KeyCode::None && std::find(keys_[index].begin(), keys_[index].end(), key) == keys_[index].end())
            keys_[index].push_back(key);
}

void ActionMap::UnbindId(int action) {
    if (action >= 0 && static_cast<size_t>(action) < keys_.size()) keys_[static_cast<size_t>(action)].clear();
}

// The span points into keys_, so a later bind may leave it dangling; don't keep it.
std::span<const KeyCode> ActionMap::KeysId(int action) const {
    if (action < 0 || static_cast<size_t>(action) >= keys_.size()) return {};
    return keys_[static_cast<size_t>(action)];
}

bool ActionMap::DownId(int action) const {
    return std::ranges::any_of(KeysId(action), [](KeyCode k) { return Input::GetKeyDown(k); });
}

bool ActionMap::HeldId(int action) const {
    return std::ranges::any_of(KeysId(action), [](KeyCode k) { return Input::GetKey(k); });
}

bool ActionMap::UpId(int action) const {
    return std::ranges::any_of(KeysId(action), [](KeyCode k) { return Input::GetKeyUp(k); });
}

}  // namespace kl
