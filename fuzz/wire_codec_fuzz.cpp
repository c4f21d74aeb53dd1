// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever piece a partner sends, the decoder either refuses it with a reason
// or gives a message that encodes to one whole message of the same keyword:
// no field of it (a name above all) can end or split what is sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/net/wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view piece(reinterpret_cast<const char*>(data), size);
  const parvek::DecodedMessage decoded = parvek::DecodeMessage(piece);
  if (decoded.message.has_value() != (decoded.error == parvek::WireError::None)) std::abort();
  if (!decoded.message) return 0;
  std::string text = parvek::EncodeMessage(*decoded.message);
  if (!text.ends_with(parvek::kWireTerminator)) std::abort();
  text.resize(text.size() - parvek::kWireTerminator.size());
  if (text.find(parvek::kWireTerminator) != std::string::npos) std::abort();
  if (text.substr(0, text.find(',')) != piece.substr(0, piece.find(','))) std::abort();
  return 0;
}
