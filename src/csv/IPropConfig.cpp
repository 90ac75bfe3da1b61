#include "src/csv/IPropConfig.h"

#include "src/csv/ConfigText.h"

std::string IPropConfig::PropName() const { return ConfigText::Get(name); }

std::string IPropConfig::PropIcon() const { return "Image/prop/" + name; }
