// SPDX-License-Identifier: GPL-3.0-or-later
// parvek-sfcut FULL.sf2 OUT.sf2 TRACK.mid...
// Writes to OUT.sf2 the SoundFont FULL.sf2 cut down to the presets the MIDI
// tracks play, so that the game carries only what its music sounds with.
// OUT.sf2 is replaced whole or not at all.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

#include "audio/midi_file.h"
#include "tools/soundfont/sound_font_cut.h"

namespace fs = std::filesystem;
using namespace parvek;

namespace {

// Reads the whole file as bytes; only a failure to open is reported.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes beside the target and renames over it, so a failed write leaves any existing OUT.sf2 as
// it was; std::filesystem::rename throws on failure, which main reports like any other error.
void WriteWhole(const fs::path& path, const std::string& bytes) {
  const fs::path partial = path.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing before the stream closes makes a failed buffered write show up here.
    if (!out.flush()) {
      out.close();
      fs::remove(partial);
      throw std::runtime_error("cannot write " + partial.string());
    }
  }
  fs::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
  // Without a font, an output and at least one track this is a usage error, status 2; any failure
  // below gives 1.
  if (argc < 4) {
    std::cerr << "usage: parvek-sfcut FULL.sf2 OUT.sf2 TRACK.mid...\n";
    return 2;
  }
  try {
    // A set, so a preset played by several tracks is asked for once, in sorted order.
    std::set<MidiPreset> presets;
    for (int i = 3; i < argc; ++i) {
      const auto summary = ReadMidiSummary(ReadBytes(argv[i]));
      if (!summary) throw std::runtime_error(std::string(argv[i]) + ": not a whole MIDI file");
      presets.insert(summary->presets.begin(), summary->presets.end());
    }
    const std::string fullBytes = ReadBytes(argv[1]);
    std::string error;
    const auto full = soundfont::ReadSoundFont(fullBytes, error);
    if (!full) throw std::runtime_error(std::string(argv[1]) + ": " + error);
    const std::vector<MidiPreset> wanted(presets.begin(), presets.end());
    const auto cut = soundfont::CutSoundFont(*full, wanted, error);
    if (!cut) throw std::runtime_error(std::string(argv[1]) + ": " + error);
    const std::string cutBytes = soundfont::WriteSoundFont(*cut);
    WriteWhole(argv[2], cutBytes);
    // Each count is one less than its list's size, leaving out the terminal record every list ends
    // with.
    std::cout << "parvek-sfcut: " << wanted.size() << " presets, " << cut->instruments.size() - 1 << " instruments, "
              << cut->samples.size() - 1 << " samples: " << cutBytes.size() << " of " << fullBytes.size()
              << " bytes\n";
  } catch (const std::exception& e) {
    std::cerr << "parvek-sfcut: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
