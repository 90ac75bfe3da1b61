#pragma once
// Small helpers for building screens in code: a UI root (canvas on the "UI" layer with its own camera and the
// event system), and elements placed by anchor, position and size in reference units.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kl {

constexpr int kUILayer = 5;

// A canvas (drawn by a UI camera at `cameraDepth`, over the world) and the event system. Returns the canvas object.
GameObject* CreateUIRoot(const std::string& name = "Canvas", int sortingOrder = 0, int cameraDepth = 100);

// An empty element under parent, anchored at `anchor` (0..1 of the parent) with its pivot there.
GameObject* CreateUIObject(const std::string& name, Transform* parent, Vec2 anchor = {0.5f, 0.5f},
                           Vec2 position = {0, 0}, Vec2 size = {100, 100});
// An element stretched over its parent with insets.
GameObject* CreateStretched(const std::string& name, Transform* parent, Vec2 offsetMin = {0, 0},
                            Vec2 offsetMax = {0, 0});

UIImage* AddImage(GameObject* go, Sprite sprite, Color color = Color::White());
Text* AddText(GameObject* go, std::string text, int fontSize, Color color = Color::White(),
              TextAlign align = TextAlign::Center, TextVAlign valign = TextVAlign::Middle);
// An image with a button on it and an optional centred caption child named "Label".
Button* AddButton(GameObject* go, Sprite sprite, std::function<void()> onClick = nullptr);

}  // namespace kl
