/*
 * Assembles UI objects from components, putting each object it creates on the UI layer.
 * CreateUIRoot also arranges the cameras so that the layer is left to a camera of its own; the Add
 * functions attach graphics and buttons to an existing object.
 */
#include "engine/ui/UIBuild.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace kl {

GameObject* CreateUIRoot(const std::string& name, int sortingOrder, int cameraDepth) {
    EventSystem::Get();
    GameObject* root = GameObject::Create(name);
    root->layer = kUILayer;
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    bool haveUICamera = false;
    for (Camera* cam : Camera::all()) {
        // Only a mask of exactly the UI layer counts as a UI camera. Any other loses that bit, for
        // example 0xFF becomes 0xDF. A later root finds the existing UI camera, and its
        // cameraDepth is then unused.
        if (cam->cullingMask == (1u << kUILayer))
            haveUICamera = true;
        else
            cam->cullingMask &= ~(1u << kUILayer);  // world cameras never draw the UI a second time
    }
    if (!haveUICamera) {
        GameObject* camGo = GameObject::Create("UICamera", &root->transform());
        camGo->layer = kUILayer;
        auto* cam = camGo->AddComponent<Camera>();
        cam->cullingMask = 1u << kUILayer;
        // Clearing would wipe the world already drawn beneath the UI.
        cam->clearFlags = CameraClear::Nothing;
        cam->depth = cameraDepth;
    }
    return root;
}

GameObject* CreateUIObject(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = kUILayer;
    go->AddComponent<RectTransform>()->Place(anchor, position, size);
    return go;
}

GameObject* CreateStretched(const std::string& name, Transform* parent, Vec2 offsetMin, Vec2 offsetMax) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = kUILayer;
    go->AddComponent<RectTransform>()->Stretch(offsetMin, offsetMax);
    return go;
}

UIImage* AddImage(GameObject* go, Sprite sprite, Color color) {
    auto* img = go->AddComponent<UIImage>(std::move(sprite));
    img->color = color;
    return img;
}

Text* AddText(GameObject* go, std::string text, int fontSize, Color color, TextAlign align, TextVAlign valign) {
    auto* t = go->AddComponent<Text>(std::move(text), fontSize);
    t->color = color;
    t->style.align = align;
    t->style.valign = valign;
    return t;
}

Button* AddButton(GameObject* go, Sprite sprite, std::function<void()> onClick) {
    // Any existing Graphic is kept, and the sprite passed in is then ignored.
    if (!go->GetComponent<Graphic>()) AddImage(go, std::move(sprite));
    auto* b = go->AddComponent<Button>();
    if (onClick) b->AddListener(std::move(onClick));
    return b;
}

}  // namespace kl
