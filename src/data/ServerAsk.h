#pragma once
// The cloud-save client as far as the local game needs it: the master switch and the player identity that names
// the save files. The start-up switches the cloud off and sets the identity to "local"; with the cloud off every
// request answers at once with empty text. Process-wide (ServerAsk::single()).
#include <functional>
#include <string>

namespace kelpline {

class ServerAsk {
public:
    static ServerAsk& single();

    bool SERVER_OPEN = true;
    std::string OpenId;

    void SetOpenId(std::string id) { OpenId = std::move(id); }
    // The stored record text of the area (or of the account when isUnion), "" when there is none. With the cloud
    // off the answer comes at once.
    void GetData(int area, const std::function<void(const std::string&)>& success, bool isUnion);

private:
    ServerAsk() = default;
};

}  // namespace kelpline
