#include "src/data/ServerAsk.h"

#include "engine/core/Log.h"

namespace kelpline {

ServerAsk& ServerAsk::single() {
    static ServerAsk instance;
    return instance;
}

void ServerAsk::GetData(int /*area*/, const std::function<void(const std::string&)>& success, bool /*isUnion*/) {
    // This build has no record service: with the cloud on as well, the local files are the only copy.
    if (SERVER_OPEN) kl::Log::Warning("云存档未接入，使用本地数据");
    if (success) success("");
}

}  // namespace kelpline
