#pragma once
// The language picker: fills the dropdown on its own object with one option per offered language (the first time
// it is enabled), shows the language in force and, when the player picks another, switches the registry to it
// (saved, and every bound label refreshed).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"
#include "src/modules/localization/LocalInit.h"

namespace kelpline {

class DropdownLanguage : public kl::Component {
public:
    std::string tname;  // a note for whoever edits the picker

    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    void OnValueChanged(int index);

private:
    void FillOptions();
    kl::Dropdown* dropdown_ = nullptr;
    bool filled_ = false;
    LocalInit::RefreshSubscription subscription_;
};

}  // namespace kelpline
