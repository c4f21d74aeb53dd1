// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/menu_commands.h"

#include <utility>

#include "core/audio/music.h"
#include "core/audio/sound_switch.h"
#include "core/app/settings.h"
#include "core/game.h"
#include "core/input/held_input.h"
#include "core/net/link_commands.h"
#include "core/session/commands.h"
#include "core/session/ending_commands.h"
#include "core/session/run_game.h"

namespace parvek {
namespace {

// The start items: difficulty and game type of each.
struct Start {
  MenuId id;
  Difficulty difficulty;
  GameType gameType;
};
// This table is the only link between start items and their difficulty and game type.
// RunMenuCommand and StartItem both search it, so each item must be listed only once. A network
// game is listed only under the host's items.
constexpr Start kStarts[] = {
    {MenuId::Diff0Easy, Difficulty::Easy, GameType::Single},
    {MenuId::Diff0Normal, Difficulty::Normal, GameType::Single},
    {MenuId::Diff0Hard, Difficulty::Hard, GameType::Single},
    {MenuId::Diff1Easy, Difficulty::Easy, GameType::TwoPlayersLocal},
    {MenuId::Diff1Normal, Difficulty::Normal, GameType::TwoPlayersLocal},
    {MenuId::Diff1Hard, Difficulty::Hard, GameType::TwoPlayersLocal},
    {MenuId::Diff2Easy, Difficulty::Easy, GameType::NetworkCoop},
    {MenuId::Diff2Normal, Difficulty::Normal, GameType::NetworkCoop},
    {MenuId::Diff2Hard, Difficulty::Hard, GameType::NetworkCoop},
};

// The first pair is LanguageItem's fallback.
constexpr std::pair<Language, MenuId> kLanguageItems[] = {{Language::Traditional, MenuId::LanguageTraditional},
                                                           {Language::Simplified, MenuId::LanguageSimplified},
                                                           {Language::English, MenuId::LanguageEnglish}};

}  // namespace

WindowCommand RunMenuCommand(Game& g, MenuId id) {
  // Start items are checked before anything else. A network start opens a game as host; joining as
  // guest is the separate NetJoin item.
  for (const Start& s : kStarts) {
    if (s.id != id) continue;
    if (s.gameType == GameType::NetworkCoop)
      StartHostGame(g, s.difficulty);
    else
      StartLocalGame(g, s.difficulty, s.gameType);
    return WindowCommand::None;
  }
  // After the language is stored, the window is asked to redraw every text in it.
  if (const std::optional<Language> language = LanguageOfItem(id)) {
    SetLanguage(g, *language);
    return WindowCommand::Language;
  }
  switch (id) {
    case MenuId::NetJoin: StartGuestJoin(g); break;
    // Give up and reshuffle go through their own wrappers, which may ask a question without
    // holding back the input that arrives meanwhile. Hint and pause are queued behind any input
    // under way through RunInOrder.
    case MenuId::QuitGame: GiveUpCommand(g); break;
    case MenuId::Hint: RunInOrder(g, [&g] { HintCommand(g); }); break;
    case MenuId::Reshuffle: ReshuffleMenuCommand(g); break;
    case MenuId::Pause: RunInOrder(g, [&g] { PauseCommand(g); }); break;
    case MenuId::Music: MusicCommand(g); break;
    case MenuId::Sound: SoundCommand(g); break;
    // Window commands return directly, skipping the final None.
    case MenuId::Exit: return WindowCommand::Exit;
    case MenuId::Record: return WindowCommand::Leaderboard;
    case MenuId::ReplayList: return WindowCommand::ReplayList;
    case MenuId::LookOnline: return WindowCommand::LookOnline;
    case MenuId::LeaderboardServer: return WindowCommand::LeaderboardServer;
    case MenuId::Help: return WindowCommand::Help;
    case MenuId::Explain: return WindowCommand::Explain;
    case MenuId::Author: return WindowCommand::About;
    default: break;  // menus, separators, Test and Test2 do nothing
  }
  return WindowCommand::None;
}

std::optional<MenuId> StartItem(Difficulty difficulty, GameType gameType) {
  for (const Start& s : kStarts)
    if (s.gameType == gameType && s.difficulty == difficulty) return s.id;
  return std::nullopt;
}

MenuId LanguageItem(Language language) {
  for (const auto& [each, item] : kLanguageItems)
    if (each == language) return item;
  // A language that has no item falls back to the first entry, the Traditional item.
  return kLanguageItems[0].second;
}

std::optional<Language> LanguageOfItem(MenuId id) {
  for (const auto& [language, item] : kLanguageItems)
    if (item == id) return language;
  return std::nullopt;
}

void ShowLanguage(Game& g, Language language) {
  // Every language item is set, so only the item of `language` ends up checked and any earlier
  // check is cleared.
  for (const auto& [each, item] : kLanguageItems) g.menus[item].checked = each == language;
  g.menuView.MenusChanged();
}

}  // namespace parvek
