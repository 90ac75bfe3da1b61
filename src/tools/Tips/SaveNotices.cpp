/*
 * Turns a save problem into localised text and puts it in the shared Tips dialog. ShowDamaged and
 * ShowSaveFailed build their text first; Show then logs it and joins it to a dialog that is still
 * open.
 */
#include "src/tools/Tips/SaveNotices.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"

namespace kelpline {

namespace {
void Show(const std::string& message, const std::string& titleKey) {
    // Logged before the overlay is looked up, so the message is in the log even when there is no
    // Tips to show it.
    kl::Log::Warning(message);
    Tips* tips = Tips::single ? Tips::single : Tips::Create();
    if (!tips) return;
    // ShowDialog replaces the text, so the old one is read first and put in front: with A open, B
    // arriving gives A, a blank line, then B.
    std::string text = message;
    if (tips->dialogOpen() && tips->content && !tips->content->text().empty())
        text = tips->content->text() + "\n\n" + message;
    tips->ShowDialog(text, nullptr, nullptr, TextOf(titleKey), TextOf("ok"), "", false);
}
}  // namespace

std::string SaveNotices::DamagedText(const DamagedFileNotice& notice) {
    std::string line = TextOf(notice.textKey);
    for (const auto& p : notice.keptPaths) line += "\n" + kl::Format(TextOf(DamagedFileNotice::kKeptLineKey), p);
    for (const auto& [from, to] : notice.movedPaths)
        line += "\n" + kl::Format(TextOf(DamagedFileNotice::kMovedLineKey), from, to);
    for (const auto& p : notice.stuckPaths) line += "\n" + kl::Format(TextOf(DamagedFileNotice::kStuckLineKey), p);
    return line;
}

std::string SaveNotices::SaveFailedText(const std::string& folder) { return kl::Format(TextOf("save_failed"), folder); }

void SaveNotices::ShowDamaged(const DamagedFileNotice& notice) {
    Show(DamagedText(notice), DamagedFileNotice::kTitleKey);
}

void SaveNotices::ShowSaveFailed(const std::string& folder) { Show(SaveFailedText(folder), "save_failed_title"); }

}  // namespace kelpline
