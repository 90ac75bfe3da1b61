/*
 * Uses name both as the localisation key and as the picture's file name, so changing it affects
 * the text and the path together.
 */
#include "src/csv/IPropConfig.h"

#include "src/csv/ConfigSprite.h"
#include "src/csv/ConfigText.h"

namespace kelpline {

std::string IPropConfig::PropName() const { return ConfigText::Get(name); }

std::string IPropConfig::PropIconPath() const { return "Image/prop/" + name; }

kl::Sprite IPropConfig::PropIcon() const { return ConfigSprite::Load(PropIconPath()); }

}  // namespace kelpline
