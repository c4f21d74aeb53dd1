// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/test_world.h"

namespace parvek {

// Scripted values are handed out first, in order. Once the deque is empty, the fixed-seed
// generator goes on from its current state, so a given script always yields the same sequence.
float TestWorld::NextRandom() {
  if (!randomScript.empty()) {
    const float r = randomScript.front();
    randomScript.pop_front();
    return r;
  }
  // xorshift64*: repeatable across runs and platforms.
  seed_ ^= seed_ >> 12;
  seed_ ^= seed_ << 25;
  seed_ ^= seed_ >> 27;
  // The top 24 bits of the 64-bit product, divided by 2^24, give a value from 0 up to but not
  // including 1. Every step of 1/16777216 is exact in a float.
  return static_cast<float>((seed_ * 2685821657736338717ull) >> 40) / 16777216.0f;
}

// Events leave the multimap in time order, and ties leave in the order they were added. Each event
// is erased before it runs, so an event that schedules another at a time already reached is served
// in the same loop.
void TestWorld::Advance(uint32_t ms) {
  tick += ms;
  wallSeconds += ms / 1000.0;
  while (!events_.empty() && events_.begin()->first <= tick) {
    auto event = std::move(events_.begin()->second);
    events_.erase(events_.begin());
    event();
  }
}

void TestWorld::YieldOnce() {
  ++yields;
  wallSeconds += wallSecondsPerYield;
  Advance(yieldMs);
}

void TestWorld::WaitYielding(int16_t ms) {
  ++yields;
  wallSeconds += wallSecondsPerYield;
  // A zero or negative wait still counts as a yield and adds wall time, but moves no virtual time.
  Advance(ms > 0 ? static_cast<uint32_t>(ms) : 0);
}

void TestWorld::ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  boxes.push_back({text, title, icon});
  calls.push_back("MessageBox " + title);
  Advance(modalMs);
}

bool TestWorld::AskYesNo(const std::string& text, const std::string& title) {
  questions.push_back({text, title, MessageIcon::None});
  calls.push_back("Question " + title);
  Advance(modalMs);
  // With no scripted answer left, every question is answered no.
  if (answers.empty()) return false;
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}

std::string TestWorld::SentStream(size_t from) const {
  std::string stream;
  for (size_t i = from; i < sent.size(); ++i) stream += sent[i];
  return stream;
}

std::map<int16_t, std::string> TestWorld::NumberedTracks() {
  std::map<int16_t, std::string> tracks;
  // Ids 101 to 117 inclusive make 17 tracks.
  for (int16_t id = 101; id <= 117; ++id) tracks[id] = "track " + std::to_string(id);
  return tracks;
}

std::string_view TestWorld::MidiResource(int16_t id) {
  const auto it = midiTracks.find(id);
  return it == midiTracks.end() ? std::string_view() : std::string_view(it->second);
}

bool TestWorld::OpenMusic(std::string_view midi) {
  musicCalls.push_back("open " + std::string(midi));
  return true;
}

MusicState TestWorld::MusicStatus() {
  musicCalls.push_back("status");
  if (musicStates.empty()) return MusicState::Playing;
  const MusicState state = musicStates.front();
  musicStates.pop_front();
  return state;
}

bool TestWorld::SendText(const std::string& bytes) {
  // A count of zero fails every send. A negative count never fails, because the count only drops
  // while it is positive. For example, 2 lets two sends through and fails the third.
  if (sendFails || sendsBeforeFailure == 0) return false;
  if (sendsBeforeFailure > 0) --sendsBeforeFailure;
  sent.push_back(bytes);
  return true;
}

}  // namespace parvek
