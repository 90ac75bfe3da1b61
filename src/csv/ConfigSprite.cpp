/*
 * Unwraps the loader's optional result, giving a default-constructed sprite when it holds nothing.
 */
#include "src/csv/ConfigSprite.h"

#include "src/manager/ResourceManager.h"

namespace kelpline {

kl::Sprite ConfigSprite::Load(const std::string& path) {
    return ResourceManager::Single().LoadSprite(path).value_or(kl::Sprite{});
}

}  // namespace kelpline
