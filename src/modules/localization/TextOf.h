#pragma once
// The game's one text lookup. Every screen and message asks here, so a missing text is handled one way:
//
//   TextOf("gofish", "Fish")  // the player's language; "Fish" when it has no text for the key
//   TextOf("reminder")        // the player's language; "reminder" when it has no text for the key
//
// A key with no text in the player's language (or any key before the texts are loaded, as in tests) reads as the
// English the caller gives, else as the key itself, so nothing shows as a blank. The registry logs each miss.
// Keys are normalised as LocalInit::Get does.
#include <string>
#include <string_view>

namespace kelpline {

std::string TextOf(std::string_view key, std::string_view english = {});

}  // namespace kelpline
