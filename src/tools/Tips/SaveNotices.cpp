#include "src/tools/Tips/SaveNotices.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/modules/localization/LocalInit.h"
#include "src/tools/Tips/Tips.h"

namespace kelpline {

namespace {
std::string Text(const std::string& key) {
    LocalInit* texts = LocalInit::Instance();
    return texts ? texts->Get(key) : key;
}

void Show(const std::string& message, const std::string& titleKey) {
    kl::Log::Warning(message);
    Tips* tips = Tips::single ? Tips::single : Tips::Create();
    if (!tips) return;
    std::string text = message;
    if (tips->dialogOpen() && tips->content && !tips->content->text().empty())
        text = tips->content->text() + "\n\n" + message;
    tips->ShowDialog(text, nullptr, nullptr, Text(titleKey), Text("ok"), "", false);
}
}  // namespace

std::string SaveNotices::DamagedText(const DamagedFileNotice& notice) {
    std::string line = Text(notice.textKey);
    for (const auto& p : notice.keptPaths) line += "\n" + kl::Format(Text(DamagedFileNotice::kKeptLineKey), p);
    for (const auto& p : notice.stuckPaths) line += "\n" + kl::Format(Text(DamagedFileNotice::kStuckLineKey), p);
    return line;
}

std::string SaveNotices::SaveFailedText(const std::string& folder) { return kl::Format(Text("save_failed"), folder); }

void SaveNotices::ShowDamaged(const DamagedFileNotice& notice) {
    Show(DamagedText(notice), DamagedFileNotice::kTitleKey);
}

void SaveNotices::ShowSaveFailed(const std::string& folder) { Show(SaveFailedText(folder), "save_failed_title"); }

}  // namespace kelpline
