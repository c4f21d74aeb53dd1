// Whatever piece a partner sends, the decoder either refuses it with a reason
// or gives a message that encodes to text the decoder reads as the same kind
// of message: what this side relays it can also read.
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
  const parvek::DecodedMessage again = parvek::DecodeMessage(text);
  if (!again.message || again.message->index() != decoded.message->index()) std::abort();
  return 0;
}
