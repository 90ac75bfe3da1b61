#pragma once
// Named input actions over keys: a game binds each of its actions (small integers, usually an enum) to one or
// more keys once, and asks "did this action go down this frame" instead of listing keys at every reader. Reads go
// through Input, so they follow its frame rules (a key pressed and released in one frame is Down and Up, not held)
// and answer "nothing" without an engine. Bindings are plain data: copy, compare and replace them freely.
//
//   enum class Act { Confirm, Cancel };
//   ActionMap map;
//   map.Bind(Act::Confirm, {KeyCode::Return, KeyCode::KeypadEnter});
//   if (map.Down(Act::Confirm)) ...
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/input/KeyCode.h"

namespace kl {

class ActionMap {
public:
    // An action is an int or an enum (anything that converts to int with static_cast); negative ones are ignored.

    // Adds keys to an action (a key may serve several actions; binding a key twice adds it once).
    template <class A>
    void Bind(A action, std::initializer_list<KeyCode> keys) {
        BindId(static_cast<int>(action), keys);
    }
    // Forgets the keys of one action.
    template <class A>
    void Unbind(A action) {
        UnbindId(static_cast<int>(action));
    }
    // The keys bound to an action, in binding order; empty for an unknown action.
    template <class A>
    std::span<const KeyCode> Keys(A action) const {
        return KeysId(static_cast<int>(action));
    }
    template <class A>
    bool Down(A action) const {  // one of its keys went down this frame
        return DownId(static_cast<int>(action));
    }
    template <class A>
    bool Held(A action) const {  // one of its keys is held
        return HeldId(static_cast<int>(action));
    }
    template <class A>
    bool Up(A action) const {  // one of its keys went up this frame
        return UpId(static_cast<int>(action));
    }

private:
    void BindId(int action, std::initializer_list<KeyCode> keys);
    void UnbindId(int action);
    std::span<const KeyCode> KeysId(int action) const;
    bool DownId(int action) const;
    bool HeldId(int action) const;
    bool UpId(int action) const;
    std::vector<std::vector<KeyCode>> keys_;  // indexed by action
};

}  // namespace kl
