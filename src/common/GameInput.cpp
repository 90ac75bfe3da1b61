#include "src/common/GameInput.h"

namespace kelpline {

using kl::KeyCode;

const kl::ActionMap& GameInput::Actions() {
    static const kl::ActionMap map = [] {
        kl::ActionMap m;
        m.Bind(GameAction::Confirm, {KeyCode::Return, KeyCode::KeypadEnter});
        m.Bind(GameAction::Cancel, {KeyCode::Escape});
        m.Bind(GameAction::NavigateUp, {KeyCode::UpArrow});
        m.Bind(GameAction::NavigateDown, {KeyCode::DownArrow});
        m.Bind(GameAction::NavigateLeft, {KeyCode::LeftArrow});
        m.Bind(GameAction::NavigateRight, {KeyCode::RightArrow});
        m.Bind(GameAction::NavigateNext, {KeyCode::Tab});
        m.Bind(GameAction::Use, {KeyCode::Space, KeyCode::Return, KeyCode::KeypadEnter});
        m.Bind(GameAction::Stop, {KeyCode::Space});
        m.Bind(GameAction::WalkLeft, {KeyCode::A, KeyCode::LeftArrow});
        m.Bind(GameAction::WalkRight, {KeyCode::D, KeyCode::RightArrow});
        m.Bind(GameAction::SteerLeft, {KeyCode::A, KeyCode::LeftArrow});
        m.Bind(GameAction::SteerRight, {KeyCode::D, KeyCode::RightArrow});
        return m;
    }();
    return map;
}

}  // namespace kelpline
