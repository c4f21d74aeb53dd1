// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bonus lottery drawn on some early matches.
#include <cstdint>

namespace parvek {

struct Game;

// Draws (or, from the network partner, takes) a prize number and applies its
// prize. A local draw passes false and 0; the partner's report passes true and
// its number, which is applied without a new draw and not sent back. Returns
// the number drawn or taken.
float DrawBonusPrize(Game& g, bool fromPartner, int16_t partnerNumber);

}  // namespace parvek
