// SPDX-License-Identifier: GPL-3.0-or-later
#include "embed.h"

namespace parvek::assetgen {
namespace {

// Writes each byte as a decimal literal, 24 to a line, each followed by a comma. The cast to
// unsigned char keeps bytes above 127 from printing as negative numbers.
void Array(std::string& out, const std::string& name, const std::string& bytes) {
  out += "alignas(4) const unsigned char " + name + "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out += (i % 24 == 0 ? "\n" : "") + std::to_string(static_cast<unsigned char>(bytes[i])) + ",";
  }
  out += "\n};\n";
}

// Must be called while an anonymous namespace is open in `out`. It writes the arrays there, closes
// that namespace to define `function` in the enclosing one, then reopens it for whatever follows.
void Table(std::string& out, const std::string& function, const std::string& prefix,
           const std::vector<Asset>& assets) {
  for (const auto& [id, bytes] : assets) Array(out, prefix + std::to_string(id), bytes);
  out += "}  // namespace\n\nstd::span<const SoundAsset> " + function + "() {\n  static const SoundAsset table[] = {\n";
  for (const auto& [id, bytes] : assets) {
    const std::string name = prefix + std::to_string(id);
    out += "      {" + std::to_string(id) + ", {reinterpret_cast<const char*>(" + name + "), sizeof " + name + "}},\n";
  }
  out += "  };\n  return table;\n}\n\nnamespace {\n";
}

}  // namespace

// Opens the two namespaces that each Table call expects, and closes both once both tables are
// written.
std::string EmbedSource(const std::vector<Asset>& effects, const std::vector<Asset>& tracks) {
  std::string out =
      "// Written by parvek-audiogen at build time.\n"
      "#include \"assets/audio/sound_asset_tables.h\"\n\nnamespace parvek {\nnamespace {\n";
  Table(out, "EffectTable", "kEffect", effects);
  Table(out, "MidiTable", "kTrack", tracks);
  out += "}  // namespace\n}  // namespace parvek\n";
  return out;
}

}  // namespace parvek::assetgen
