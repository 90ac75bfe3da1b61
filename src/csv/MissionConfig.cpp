/*
 * Looks up a mission's text by its id: 2 reads "Dmission-2".
 */
#include "src/csv/MissionConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"

namespace kelpline {

std::string MissionConfig::desc() const { return ConfigText::Get(kl::Format("Dmission-{0}", id)); }

}  // namespace kelpline
