// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The roles the core asks the world outside it to play, one reference each.
// The Qt window, the SDL sound output and small classes of their own play
// them in the program; a test double may play them all.
#include <concepts>

#include "core/roles/board_input.h"
#include "core/roles/board_view.h"
#include "core/roles/clock.h"
#include "core/roles/dialogs.h"
#include "core/roles/event_loop.h"
#include "core/roles/guest_start.h"
#include "core/roles/link.h"
#include "core/roles/menu_view.h"
#include "core/roles/messages.h"
#include "core/roles/music_player.h"
#include "core/roles/music_timer.h"
#include "core/roles/music_tracks.h"
#include "core/roles/online_service.h"
#include "core/roles/partner_cursor.h"
#include "core/roles/program_exit.h"
#include "core/roles/randomness.h"
#include "core/roles/sound_effects.h"
#include "core/roles/status_strip.h"

namespace parvek {

struct Roles {
  Clock& clock;
  Randomness& random;
  EventLoop& loop;
  MusicTimer& musicTimer;
  GuestStart& guestStart;
  ProgramExit& programExit;
  BoardView& boardView;
  StatusStrip& statusStrip;
  Messages& messages;
  BoardInput& boardInput;
  PartnerCursor& partnerCursor;
  MenuView& menuView;
  Dialogs& dialogs;
  SoundEffects& effects;
  MusicPlayer& music;
  MusicTracks& tracks;
  Link& link;
  OnlineService& online;
};

// One object that plays every role of the sound output, as SdlAudio does.
template <class T>
concept PlaysEverySoundRole =
    std::derived_from<T, SoundEffects> && std::derived_from<T, MusicPlayer> && std::derived_from<T, MusicTracks>;

// One object that plays every role.
template <class T>
concept PlaysEveryRole =
    PlaysEverySoundRole<T> && std::derived_from<T, Clock> && std::derived_from<T, Randomness> &&
    std::derived_from<T, EventLoop> && std::derived_from<T, MusicTimer> && std::derived_from<T, GuestStart> &&
    std::derived_from<T, ProgramExit> && std::derived_from<T, BoardView> && std::derived_from<T, StatusStrip> &&
    std::derived_from<T, Messages> && std::derived_from<T, BoardInput> && std::derived_from<T, PartnerCursor> &&
    std::derived_from<T, MenuView> && std::derived_from<T, Dialogs> && std::derived_from<T, Link> &&
    std::derived_from<T, OnlineService>;

template <PlaysEveryRole T>
Roles EveryRoleOf(T& all) {
  return {all, all, all, all, all, all, all, all, all, all, all, all, all, all, all, all, all, all};
}

// The sound output's roles, handed on as one.
struct SoundOutput {
  // Not explicit: an object that plays them all stands for the output.
  template <PlaysEverySoundRole T>
  SoundOutput(T& all) : effects(all), music(all), tracks(all) {}
  SoundEffects& effects;
  MusicPlayer& music;
  MusicTracks& tracks;
};

}  // namespace parvek
