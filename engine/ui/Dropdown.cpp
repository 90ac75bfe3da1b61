#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace kl {

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options_.insert(options_.end(), more.begin(), more.end());
    RefreshShownValue();
}

int Dropdown::Clamp(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int index) {
    int v = Clamp(index);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    // A copy: a listener may add or clear listeners.
    auto listeners = listeners_;
    for (auto& l : listeners) l(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (options_.empty()) return;
    const OptionData& o = options_[static_cast<size_t>(value_)];
    if (captionText) captionText->SetText(o.text);
    if (captionImage) captionImage->sprite = o.image;
}

}  // namespace kl
