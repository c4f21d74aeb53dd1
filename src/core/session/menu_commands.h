// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each menu item does: the core runs every game command; what needs a
// window of its own is handed back to the window.
#include <cstdint>
#include <optional>

#include "core/app/language.h"
#include "core/session/menu_model.h"
#include "core/session/vocabulary.h"

namespace parvek {

struct Game;

// The commands only the window can carry out.
enum class WindowCommand {
  None,         // the core has run the command, or the item does nothing
  Help,         // open the help document
  Explain,      // the picture explanation window
  About,        // the author window
  Leaderboard,  // the local leaderboard window
  ReplayList,   // the list of kept replays, to play one
  LookOnline,   // the online leaderboard in the browser
  LeaderboardServer,  // the dialog that sets the online leaderboard's server
  Language,     // show every text in the language the settings now hold
  Exit,         // close the main window
};

// Runs the command of `id`. A start runs its whole game before it returns;
// hint, reshuffle and pause wait for input under way.
WindowCommand RunMenuCommand(Game& g, MenuId id);

// The start item of a difficulty and a game type (a network game's is the
// host's); none for any other.
std::optional<MenuId> StartItem(Difficulty difficulty, GameType gameType);

// The language menu's item of a language, and the language of an item.
MenuId LanguageItem(Language language);
std::optional<Language> LanguageOfItem(MenuId id);
// Checks the item of the language shown.
void ShowLanguage(Game& g, Language language);

}  // namespace parvek
