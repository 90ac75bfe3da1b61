#pragma once
// The two things the player must hear about their saves, as a dialog on the shared overlay (Tips): what start-up
// did with damaged or missing save files (once, after the loads), and that saving failed (once a session, naming
// the data folder). A second message while the dialog is still open is added below the first, not swapped for it.
#include <string>

#include "src/data/GameData.h"

namespace kelpline {

class SaveNotices {
public:
    // The dialog text for the notice, in the current language (a line per kept or stuck path).
    static std::string DamagedText(const DamagedFileNotice& notice);
    static std::string SaveFailedText(const std::string& folder);

    static void ShowDamaged(const DamagedFileNotice& notice);
    static void ShowSaveFailed(const std::string& folder);
};

}  // namespace kelpline
