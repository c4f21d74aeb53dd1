// SPDX-License-Identifier: GPL-3.0-or-later
// parvek-audiogen OUTPUT.cpp TRACK_DIR [FILES_DIR]
// Synthesises the sound effects, writes the music tracks from their texts
// (named NNN_title.txt for track NNN), checks every track's length, and
// writes them all as C++ tables; with FILES_DIR also as .wav and .mid files
// for listening.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "audio/midi_file.h"
#include "effects.h"
#include "embed.h"
#include "track_text.h"

namespace fs = std::filesystem;
using namespace parvek::assetgen;

namespace {

// Bounds in seconds on each track's length, as read back from its written MIDI file.
constexpr double kShortestTrack = 60;
constexpr double kLongestTrack = 180;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Flushing reports a failed open as well as a failed write.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<Asset> MakeTracks(const fs::path& dir) {
  std::vector<fs::path> texts;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".txt") texts.push_back(entry.path());
  }
  // Sorting the paths makes the tables list tracks in file-name order.
  std::sort(texts.begin(), texts.end());
  std::vector<Asset> tracks;
  for (const fs::path& text : texts) {
    const std::string name = text.filename().string();
    try {
      // The id is the number in the name's first three characters. std::stoi throws when they hold
      // no number.
      const auto id = static_cast<int16_t>(std::stoi(name.substr(0, 3)));
      const std::string midi = WriteMidi(ParseTrackText(ReadText(text)));
      // The bytes just written are read back, so the length check and the note count come from the
      // file itself rather than from the parsed text.
      const auto summary = parvek::ReadMidiSummary(midi);
      if (!summary) throw std::runtime_error("the written file does not read back");
      if (summary->seconds < kShortestTrack || summary->seconds > kLongestTrack) {
        throw std::runtime_error("lasts " + std::to_string(summary->seconds) + " s");
      }
      std::cout << name << ": " << static_cast<int>(summary->seconds) << " s, " << summary->noteCount << " notes\n";
      tracks.emplace_back(id, midi);
    } catch (const std::exception& e) {
      // Any failure for this file is rethrown with the file name in front, which ends the whole
      // run.
      throw std::runtime_error(name + ": " + e.what());
    }
  }
  return tracks;
}

}  // namespace

int main(int argc, char** argv) {
  // Exits with status 2 for bad usage and status 1 for any error thrown below.
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: parvek-audiogen OUTPUT.cpp TRACK_DIR [FILES_DIR]\n";
    return 2;
  }
  try {
    std::vector<Asset> effects;
    for (EffectFile& e : MakeEffects()) effects.emplace_back(e.id, std::move(e.wav));
    const std::vector<Asset> tracks = MakeTracks(argv[2]);
    if (argc == 4) {
      fs::create_directories(argv[3]);
      // Listening files are named by id alone: .wav for effects, .mid for tracks.
      for (const auto& [id, wav] : effects) WriteBytes(fs::path(argv[3]) / (std::to_string(id) + ".wav"), wav);
      for (const auto& [id, midi] : tracks) WriteBytes(fs::path(argv[3]) / (std::to_string(id) + ".mid"), midi);
    }
    // The source is written last, so a failing track or listening file leaves OUTPUT.cpp
    // untouched.
    WriteBytes(argv[1], EmbedSource(effects, tracks));
  } catch (const std::exception& e) {
    std::cerr << "parvek-audiogen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
