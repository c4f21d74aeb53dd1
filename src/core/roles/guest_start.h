// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of a guest's game. The host's hello arrives inside the link's
// receive handler, which must return before the guest's whole game runs.
namespace parvek {

class GuestStart {
 public:
  virtual ~GuestStart() = default;
  // Queues a call of RunGuestGame, to run once the receive handler under way
  // has returned.
  virtual void StartGuestGame() = 0;
};

}  // namespace parvek
