#pragma once
// The advertisement interface every implementation derives from, and a do-nothing implementation: each operation
// only writes `tips` and its own name to the log; ShowReward never calls back. A component, so implementations
// can live on persistent objects and run timed routines.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace kelpline {

class IAdsBridge : public kl::Component {
public:
    // Advertisement slot keys. Every rewarded advertisement of the game uses key1.
    enum class AdKeys { key1 = 0, key2, key3, key4, key5, key6, key7, key8, key9, key10 };
    using Success = std::function<void()>;
    using Failed = std::function<void(const std::string&)>;

    static std::string KeyName(AdKeys key);

    std::string tips = ">>> 未实现：";

    virtual void ShowAppOpen(AdKeys key);
    virtual void ShowInterstitial(AdKeys key);
    // After the advertisement closes exactly one of the callbacks runs (failed with empty text); either may be
    // empty. The base implementation never calls back.
    virtual void ShowReward(AdKeys key, Success success, Failed failed);
    virtual void ShowBanner(AdKeys key);
    virtual void HideBanner(AdKeys key);
    virtual void HideAllBanner();
    virtual void ShowCustom(AdKeys key);
    virtual void HideCustom(AdKeys key);
    virtual void HideAllCustom();

private:
    void Tip(const char* operation) const;
};

}  // namespace kelpline
