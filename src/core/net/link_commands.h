// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu commands that start and end network play, and the host's side of
// a new connection.
#include <cstdint>

#include "core/session/vocabulary.h"

namespace parvek {

struct Game;

inline constexpr int kDefaultPort = 13967;

// Host: checks the online service, opens the connection dialog and, when a
// guest has joined, plays the game. Neither start does anything while a game
// runs.
void StartHostGame(Game& g, Difficulty difficulty);
// Guest: opens the connection dialog; the host's hello starts the game.
void StartGuestJoin(Game& g);
// The host has accepted a guest: tells it the difficulty and says hello.
void HostAccepted(Game& g);
// The guest's game, started after the host's hello: network play, or single
// play when the answer to the hello already found the link closed. Called
// while the receive side handles messages, it only asks that side to start it
// (through GuestStart::StartGuestGame) once it has returned.
void RunGuestGame(Game& g);
// Gives up the running game; a network partner is told.
void QuitGameCommand(Game& g);

}  // namespace parvek
