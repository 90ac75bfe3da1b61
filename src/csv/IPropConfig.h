#pragma once
// One prop (reward item) of an area.
#include <string>

class IPropConfig {
public:
    int id = 0;
    std::string name;  // localisation key and picture name

    std::string PropName() const;
    std::string PropIcon() const;  // sprite path "Image/prop/<name>"
};
