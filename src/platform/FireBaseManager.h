#pragma once
// The analytics starter: checks the analytics back end once and records one login event ("platform" =
// "Android" as the event's parameter, kept for comparable reports). The desktop build has no analytics service;
// its check reports "unavailable" and the starter only logs that. First instance wins and survives scene loads.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace kelpline {

class FireBaseManager : public kl::Component {
public:
    static FireBaseManager* Instance() { return instance_; }
    // Answers the dependency status; "Available" lets the event through. Replaceable (tests, other platforms).
    static inline std::function<std::string()> checkDependencies = [] { return std::string("UnavailableOther"); };
    // Where the login event goes once the check passed.
    static inline std::function<void(const std::string& event, const std::string& key, const std::string& value)>
        logEvent;

    std::string firebase;
    bool app = false;  // the analytics application is ready

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline FireBaseManager* instance_ = nullptr;
};

}  // namespace kelpline
