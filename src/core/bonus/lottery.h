#pragma once
// The bonus lottery drawn on some early matches.
#include <cstdint>

namespace parvek {

struct Game;

// Draws (or, from the network partner, takes) a prize number and applies its
// prize. A local draw passes 0 and 0; the partner's report passes 1 and its
// number, which is applied without a new draw and not sent back.
void DrawBonusPrize(Game& g, int16_t fromPartner, int16_t partnerNumber);

}  // namespace parvek
