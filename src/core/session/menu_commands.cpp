#include "core/session/menu_commands.h"

#include "core/audio/music.h"
#include "core/audio/sound_switch.h"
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
  int16_t difficultyIndex;
  int16_t gameType;
};
constexpr Start kStarts[] = {
    {MenuId::Diff0Easy, 0, kSinglePlayer},     {MenuId::Diff0Normal, 1, kSinglePlayer},
    {MenuId::Diff0Hard, 2, kSinglePlayer},     {MenuId::Diff1Easy, 0, kTwoPlayersLocal},
    {MenuId::Diff1Normal, 1, kTwoPlayersLocal}, {MenuId::Diff1Hard, 2, kTwoPlayersLocal},
    {MenuId::Diff2Easy, 0, kNetworkCoop},      {MenuId::Diff2Normal, 1, kNetworkCoop},
    {MenuId::Diff2Hard, 2, kNetworkCoop},
};

}  // namespace

WindowCommand RunMenuCommand(Game& g, MenuId id) {
  for (const Start& s : kStarts) {
    if (s.id != id) continue;
    if (s.gameType == kNetworkCoop)
      StartHostGame(g, s.difficultyIndex);
    else
      StartLocalGame(g, s.difficultyIndex, s.gameType);
    return WindowCommand::None;
  }
  switch (id) {
    case MenuId::NetJoin: StartGuestJoin(g); break;
    case MenuId::QuitGame: GiveUpCommand(g); break;
    case MenuId::Hint: RunInOrder(g, [&g] { HintCommand(g); }); break;
    case MenuId::Reshuffle: ReshuffleMenuCommand(g); break;
    case MenuId::Pause: RunInOrder(g, [&g] { PauseCommand(g); }); break;
    case MenuId::Music: MusicCommand(g); break;
    case MenuId::Sound: SoundCommand(g); break;
    case MenuId::Exit: return WindowCommand::Exit;
    case MenuId::Record: return WindowCommand::Leaderboard;
    case MenuId::LookOnline: return WindowCommand::LookOnline;
    case MenuId::LeaderboardServer: return WindowCommand::LeaderboardServer;
    case MenuId::Help: return WindowCommand::Help;
    case MenuId::Explain: return WindowCommand::Explain;
    case MenuId::Author: return WindowCommand::About;
    default: break;  // menus, separators, Test and Test2 do nothing
  }
  return WindowCommand::None;
}

std::optional<MenuId> StartItem(int16_t difficultyIndex, int16_t gameType) {
  for (const Start& s : kStarts)
    if (s.gameType == gameType && s.difficultyIndex == difficultyIndex) return s.id;
  return std::nullopt;
}

}  // namespace parvek
