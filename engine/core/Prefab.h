#pragma once
// An object template: a name and a builder that fills a fresh root object (components, children). Templates are
// registered in code under a resource path. Awake and OnEnable of everything the builder creates run after the
// builder returns, so components may look each other up in Awake.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace kl {

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// Makes a new object from the template under parent (nullptr: a root of the active scene), named as the template.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Makes a copy of an object that was made from a template, under parent; nullptr (and a log line) otherwise.
GameObject* Instantiate(GameObject& original, Transform* parent);

}  // namespace kl
