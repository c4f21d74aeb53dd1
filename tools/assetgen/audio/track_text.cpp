// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "arranger.h"

namespace parvek::assetgen {
namespace {

// Semitones above the key for scale degrees 1 to 7, indexed by degree minus one: with key 60,
// degree 6 gives 60 + 9 = 69.
constexpr int kScaleSteps[] = {0, 2, 4, 5, 7, 9, 11};
// Velocity of a line without a vN option; Melody passes this, or the option's value, to
// MetricVelocity together with the note's place in the bar.
constexpr int kDefaultVelocity = 84;

struct ParseError : std::runtime_error {
  ParseError(int line, const std::string& what) : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// Splits on any whitespace, so bar marks must stand apart: "|3" is one word, not a bar line
// followed by a note.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Accepts only a word that stoi reads to its end, so "12x" fails; a leading '+' or '-' is read as
// a sign, which lets "+1" serve as an octave option. Out-of-range values are caught and reported
// like any other bad word.
int Number(const std::string& word, int line) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(word, &used);
    if (used == word.size()) return value;
  } catch (const std::exception&) {
  }
  throw ParseError(line, "not a number: " + word);
}

// A comment starts with '#' followed by a space or the line's end; "#4" is a
// sharp fourth.
std::string WithoutComment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i + 1 == line.size() || line[i + 1] == ' ')) return line.substr(0, i);
  }
  return line;
}

// Reads a leading '#' or 'b' as +1 or -1 semitone.
int TakeAccidental(std::string_view& s) {
  // Reads at most one mark, so "##1" leaves a '#' before the digit and ReadNote rejects the word.
  if (s.empty() || (s.front() != '#' && s.front() != 'b')) return 0;
  const int shift = s.front() == '#' ? 1 : -1;
  s.remove_prefix(1);
  return shift;
}

// Reads a scale degree digit from 0 to `highest`; -1 when there is none.
int TakeDegree(std::string_view& s, int highest) {
  // Only one digit is read; with `highest` 7, "8" and "9" count as no degree and leave `s`
  // untouched.
  if (s.empty() || s.front() < '0' || s.front() > '0' + highest) return -1;
  const int degree = s.front() - '0';
  s.remove_prefix(1);
  return degree;
}

// Consumes the whole leading run of `c` and returns its length, 0 when `s` does not start with it.
int TakeCount(std::string_view& s, char c) {
  int n = 0;
  while (!s.empty() && s.front() == c) {
    s.remove_prefix(1);
    ++n;
  }
  return n;
}

// Consumes `text` only when `s` starts with it, so callers can try several spellings in turn.
bool TakeText(std::string_view& s, std::string_view text) {
  if (!s.starts_with(text)) return false;
  s.remove_prefix(text.size());
  return true;
}

struct NoteToken {
  int accidental = 0;
  int degree = 0;  // 0 is a rest
  int octave = 0;
  double length = 1;
};

// The marks must come in this order: accidental, degree, octave marks, underscores, '.', "/3";
// anything left over rejects the word. For example "3_." lasts 0.5 * 1.5 = 0.75 beats and "5__/3"
// lasts 0.25 * 2 / 3, a sixth of a beat.
std::optional<NoteToken> ReadNote(std::string_view s) {
  NoteToken n;
  n.accidental = TakeAccidental(s);
  n.degree = TakeDegree(s, 7);
  if (n.degree < 0) return std::nullopt;
  // Each "'" raises and each ',' lowers by one octave, so mixed marks cancel: "1'," ends at octave
  // 0.
  for (; !s.empty() && (s.front() == '\'' || s.front() == ','); s.remove_prefix(1)) n.octave += s.front() == '\'' ? 1 : -1;
  n.length = std::pow(0.5, TakeCount(s, '_'));
  if (TakeText(s, ".")) n.length *= 1.5;
  if (TakeText(s, "/3")) n.length *= 2.0 / 3;
  if (!s.empty()) return std::nullopt;
  return n;
}

// One melody statement, kept as text until Render; `bars` starts at the first '|', and `lineNo`
// lets bar errors found later name the statement's line.
struct LineUse {
  std::string voice;
  int octave = 0;
  int velocity = kDefaultVelocity;
  std::string bars;
  int lineNo = 0;
};

// `drums` picks Percussion over Accompany when the section is rendered.
struct PatternUse {
  std::string voice;
  std::string style;
  int octave = 0;
  bool drums = false;
};

// A section as written; "like" copies all of this, after which move, octave and drop edit the
// copy.
struct Section {
  std::optional<double> tempo;
  std::vector<LineUse> lines;
  std::string chords;
  int chordsLine = 0;
  std::vector<PatternUse> patterns;
};

// Parse collects statements, Statement and SectionStatement fill voices and sections, and Render
// expands the form into `song_`; nothing here is ever reset.
class Parser {
 public:
  Song Parse(const std::string& text);

 private:
  void Statement(const std::vector<std::string>& words, const std::string& rest);
  void SectionStatement(const std::vector<std::string>& words, const std::string& rest);
  const Voice& FindVoice(const std::string& name) const;
  double BarsBeats(const std::string& bars, int line, const std::function<double(const std::string&)>& token) const;
  std::vector<SongNote> Melody(const LineUse& use, const Voice& voice, double& beats) const;
  std::vector<ChordSpan> Chords(const Section& s) const;
  std::optional<Chord> ReadChord(std::string_view s, const Chord& previous, double& length) const;
  void Render(const std::vector<std::string>& form);

  Song song_;
  int key_ = 60;
  double tempo_ = 100;
  // Line of the statement being handled, used by Number, FindVoice and the statement errors.
  int lineNo_ = 0;
  std::map<std::string, Section> sections_;
  // Points into a node of `sections_`; std::map keeps node addresses across later inserts, so it
  // stays valid. Null before the first section and after a form.
  Section* current_ = nullptr;
  std::vector<std::string> form_;
};

// Statements are gathered before any is read so that a statement's bars may run on over lines
// starting with '|'; comments are cut from each line before joining, and errors name the
// statement's first line.
Song Parser::Parse(const std::string& text) {
  // Statements first, each joined with its continuation lines.
  std::vector<std::pair<std::string, int>> statements;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    const std::string code = WithoutComment(raw);
    const std::vector<std::string> words = Words(code);
    if (words.empty()) continue;
    // Only the first word's first character decides, so "|3" also continues the statement above.
    if (words[0].front() != '|') {
      statements.emplace_back(code, lineNo);
    } else if (statements.empty()) {
      throw ParseError(lineNo, "continuation without a statement");
    } else {
      // Joining with a space turns "... |" and "| ..." into "| |", an empty bar that BarsBeats and
      // Chords skip.
      statements.back().first += " " + code;
    }
  }
  for (const auto& [statement, line] : statements) {
    lineNo_ = line;
    Statement(Words(statement), statement);
  }
  // Reported at the last line, since no single statement is at fault.
  if (form_.empty()) throw ParseError(lineNo, "no form");
  Render(form_);
  return song_;
}

void Parser::Statement(const std::vector<std::string>& w, const std::string& rest) {
  const std::string& head = w[0];
  // Inside a section every word but section and form belongs to it, so "tempo" there sets the
  // section's tempo, not the global one, and "title" or "voice" there is an error.
  if (current_ && head != "section" && head != "form") return SectionStatement(w, rest);
  if (head == "title") {
    // Taken from the unsplit statement so the title keeps its inner spacing: everything after the
    // word and the one character that follows it.
    song_.title = rest.substr(rest.find("title") + 6);
  } else if (head == "tempo" && w.size() == 2) {
    tempo_ = Number(w[1], lineNo_);
  } else if (head == "meter" && w.size() == 2) {
    song_.meter = Number(w[1], lineNo_);
  } else if (head == "key" && w.size() == 2) {
    key_ = Number(w[1], lineNo_);
  } else if (head == "voice" && w.size() == 5) {
    Voice v;
    v.name = w[1];
    const bool drums = w[2] == "drums";
    v.program = drums ? 0 : Number(w[2], lineNo_);
    v.volume = Number(w[3], lineNo_);
    v.pan = Number(w[4], lineNo_);
    int melodic = 0;
    for (const Voice& other : song_.voices) melodic += other.channel != kDrumChannel;
    // Melodic voices take channels in order of declaration, stepping over kDrumChannel: a voice
    // with kDrumChannel melodic voices before it gets kDrumChannel + 1. Every drum voice shares
    // kDrumChannel.
    v.channel = drums ? kDrumChannel : melodic < kDrumChannel ? melodic : melodic + 1;
    if (v.channel > 15) throw ParseError(lineNo_, "too many voices");
    song_.voices.push_back(v);
  } else if (head == "section" && (w.size() == 2 || (w.size() == 4 && w[2] == "like"))) {
    // Names are unique, and "like" must name a section defined earlier, so a section cannot copy
    // itself.
    if (sections_.count(w[1])) throw ParseError(lineNo_, "section defined twice: " + w[1]);
    Section s;
    if (w.size() == 4) {
      const auto it = sections_.find(w[3]);
      if (it == sections_.end()) throw ParseError(lineNo_, "unknown section: " + w[3]);
      s = it->second;
    }
    // The section is a copy, independent of its source; later statements reach it through
    // `current_`.
    current_ = &(sections_[w[1]] = s);
  } else if (head == "form" && w.size() >= 2) {
    current_ = nullptr;
    for (std::size_t i = 1; i < w.size(); ++i) {
      if (!sections_.count(w[i])) throw ParseError(lineNo_, "unknown section: " + w[i]);
      form_.push_back(w[i]);
    }
  } else {
    // Also reached by a known word with the wrong number of words.
    throw ParseError(lineNo_, "cannot read: " + rest);
  }
}

void Parser::SectionStatement(const std::vector<std::string>& w, const std::string& rest) {
  Section& s = *current_;
  const std::string& head = w[0];
  // Splits the statement into its options, before the first '|', and its bars, from there on.
  const std::size_t bar = rest.find('|');
  if (head == "tempo" && w.size() == 2) {
    s.tempo = Number(w[1], lineNo_);
  } else if (head == "line" && w.size() >= 3 && bar != std::string::npos) {
    LineUse use{w[1], 0, kDefaultVelocity, rest.substr(bar), lineNo_};
    // Checked now so an unknown voice is reported on this statement's line.
    FindVoice(use.voice);
    const std::vector<std::string> head = Words(rest.substr(0, bar));
    for (std::size_t i = 2; i < head.size(); ++i) {
      const std::string& option = head[i];
      // Options after the voice: a signed number shifts octaves and "vN" sets velocity, a later
      // one overriding an earlier; any other word is ignored. For "line lead +1 v100 | ..." the
      // octave is 1 and the velocity 100.
      if (option.front() == '+' || option.front() == '-') use.octave = Number(option, lineNo_);
      if (option.front() == 'v') use.velocity = Number(option.substr(1), lineNo_);
    }
    s.lines.push_back(use);
  } else if (head == "chords" && bar != std::string::npos) {
    // A second chords statement replaces the first, including chords copied with "like".
    s.chords = rest.substr(bar);
    s.chordsLine = lineNo_;
  } else if ((head == "pattern" && (w.size() == 3 || w.size() == 4)) || (head == "drums" && w.size() == 3)) {
    FindVoice(w[1]);
    // A pattern's optional octave goes through Number, so "+1", "1" and "-1" all work; drums
    // always get octave 0.
    s.patterns.push_back({w[1], w[2], w.size() == 4 ? Number(w[3], lineNo_) : 0, head == "drums"});
  } else if (head == "move" && w.size() == 3) {
    // Only the target voice has to exist; a FROM with no lines or patterns leaves the section
    // unchanged.
    FindVoice(w[2]);
    for (LineUse& l : s.lines) {
      if (l.voice == w[1]) l.voice = w[2];
    }
    for (PatternUse& p : s.patterns) {
      if (p.voice == w[1]) p.voice = w[2];
    }
  } else if (head == "octave" && w.size() == 3) {
    // Added to each matching line and pattern, so repeated shifts accumulate.
    const int shift = Number(w[2], lineNo_);
    for (LineUse& l : s.lines) {
      if (l.voice == w[1]) l.octave += shift;
    }
    for (PatternUse& p : s.patterns) {
      if (p.voice == w[1]) p.octave += shift;
    }
  } else if (head == "drop" && w.size() == 2) {
    std::erase_if(s.lines, [&](const LineUse& l) { return l.voice == w[1]; });
    std::erase_if(s.patterns, [&](const PatternUse& p) { return p.voice == w[1]; });
  } else {
    throw ParseError(lineNo_, "cannot read: " + rest);
  }
}

// Linear search by name; with two voices of one name the first is returned.
const Voice& Parser::FindVoice(const std::string& name) const {
  for (const Voice& v : song_.voices) {
    if (v.name == name) return v;
  }
  throw ParseError(lineNo_, "unknown voice: " + name);
}

// Walks bars of tokens, checking that every bar is full; `token` gives each
// token's length in beats. Empty bars ("| |" where lines join) are skipped.
double Parser::BarsBeats(const std::string& bars, int line,
                         const std::function<double(const std::string&)>& token) const {
  // `total` counts only closed bars, and `open` turns true at the first '|'.
  double total = 0;
  double inBar = 0;
  bool open = false;
  for (const std::string& word : Words(bars)) {
    if (word == "|") {
      // An empty bar is accepted; any other must match the meter within 1e-6 so fractions add up,
      // e.g. three "1/3" notes of 2/3 beat each make 2. With meter 4, "| 3_ 5_ 6 1' - |" sums 0.5
      // + 0.5 + 1 + 1 + 1 = 4.
      if (open && inBar > 0 && std::abs(inBar - song_.meter) > 1e-6) {
        // The bar number is the count of meters in the beats closed so far, plus one.
        throw ParseError(line, "bar " + std::to_string(static_cast<int>(total / song_.meter) + 1) + " lasts " +
                                      std::to_string(inBar) + " beats");
      }
      total += inBar;
      inBar = 0;
      open = true;
      continue;
    }
    if (!open) throw ParseError(line, "bars start with '|'");
    inBar += token(word);
  }
  // Tokens after the last '|' would add beats that no bar check sees.
  if (inBar > 1e-6) throw ParseError(line, "the last bar is not closed with '|'");
  return total;
}

std::vector<SongNote> Parser::Melody(const LineUse& use, const Voice& voice, double& beats) const {
  std::vector<SongNote> notes;
  // `beat` runs over the whole line, not per bar, so each note knows where it starts and a '-' can
  // hold a note across a bar line.
  double beat = 0;
  beats = BarsBeats(use.bars, use.lineNo, [&](const std::string& word) -> double {
    if (word == "-") {
      // A '-' needs a note that ends exactly at the current beat: in "1 0 -" the note ends at beat
      // 1 but the rest moved `beat` to 2, so it throws, as does a '-' opening the line.
      if (notes.empty() || notes.back().beat + notes.back().length < beat - 1e-6) {
        throw ParseError(use.lineNo, "'-' after a rest");
      }
      notes.back().length += 1;
      beat += 1;
      return 1;
    }
    const auto note = ReadNote(word);
    if (!note) throw ParseError(use.lineNo, "not a note: " + word);
    // A rest adds no note but still moves the beat on.
    if (note->degree > 0) {
      // For key 60, "5'" in a line with octave +1 gives 60 + 7 + 0 + 12 * (1 + 1) = 91.
      const int pitch = key_ + kScaleSteps[note->degree - 1] + note->accidental + 12 * (note->octave + use.octave);
      const int velocity = MetricVelocity(std::fmod(beat, song_.meter), use.velocity);
      // Beats here count from the section's start; Render adds the section's offset.
      notes.push_back({beat, note->length, pitch, velocity, voice.channel});
    }
    beat += note->length;
    return note->length;
  });
  return notes;
}

// DEGREE[QUALITY][/BASS][:BEATS], or '%' for the chord before; `length`
// stays -1 without :BEATS.
std::optional<Chord> Parser::ReadChord(std::string_view s, const Chord& previous, double& length) const {
  // Tried in order and the first prefix wins, so "m7" must come before "m": otherwise "6m7" would
  // read as minor, leave "7" over and fail. A word with no listed quality keeps the major triad.
  static const std::pair<std::string_view, std::vector<int>> kQualities[] = {
      {"m7", {0, 3, 7, 10}}, {"M7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},
      {"add9", {0, 4, 7, 14}}, {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"6", {0, 4, 7, 9}}};
  Chord c;
  // '%' copies the whole chord before, bass included, and may still take its own :BEATS.
  if (TakeText(s, "%")) {
    c = previous;
  } else {
    const int accidental = TakeAccidental(s);
    const int degree = TakeDegree(s, 7);
    if (degree < 0) return std::nullopt;
    // Degree 0 leaves a default Chord, the header's silence, and takes no quality or bass.
    if (degree > 0) {
      // The root stays an absolute pitch, while the bass below is reduced to a pitch class.
      c.root = key_ + kScaleSteps[degree - 1] + accidental;
      c.intervals = {0, 4, 7};
      for (const auto& [name, intervals] : kQualities) {
        if (TakeText(s, name)) {
          c.intervals = intervals;
          break;
        }
      }
      if (TakeText(s, "/")) {
        const int bassAccidental = TakeAccidental(s);
        const int bass = TakeDegree(s, 7);
        // A bass needs a degree from 1 to 7; "/0" or a bare "/" rejects the chord.
        if (bass < 1) return std::nullopt;
        // The second modulo keeps a pitch below zero in 0..11; key 60 with "/5" gives 67 % 12 = 7.
        c.bass = ((key_ + kScaleSteps[bass - 1] + bassAccidental) % 12 + 12) % 12;
      }
    }
  }
  if (TakeText(s, ":")) {
    try {
      std::size_t used = 0;
      // The rest of the word must be one positive number: "4:1.5" lasts 1.5 beats, while "4:0" and
      // "4:1x" fail.
      length = std::stod(std::string(s), &used);
      if (used != s.size() || length <= 0) return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
    s = {};
  }
  if (!s.empty()) return std::nullopt;
  return c;
}

// `beat` advances through the whole section, and `previous` carries over bars, so '%' at a bar's
// start repeats the last chord of the bar before.
std::vector<ChordSpan> Parser::Chords(const Section& s) const {
  std::vector<ChordSpan> spans;
  double beat = 0;
  std::vector<std::string> bar;
  Chord previous;
  // Chords with :BEATS keep them and the others share what is left equally: with meter 4, "| 4 5:1
  // 6m:1 |" gives the 4 two beats, and "| 1 5 |" two each. A bar of only fixed lengths must fill
  // the meter exactly.
  auto closeBar = [&] {
    double fixed = 0;
    int free = 0;
    std::vector<std::pair<Chord, double>> parsed;
    for (const std::string& word : bar) {
      double length = -1;
      const auto c = ReadChord(word, previous, length);
      if (!c) throw ParseError(s.chordsLine, "not a chord: " + word);
      previous = *c;
      if (length < 0) {
        ++free;
      } else {
        fixed += length;
      }
      parsed.emplace_back(*c, length);
    }
    if (free == 0 && std::abs(fixed - song_.meter) > 1e-6) throw ParseError(s.chordsLine, "a bar of chords is not full");
    const double share = free ? (song_.meter - fixed) / free : 0;
    // Fixed lengths beyond the meter would leave the free chords a negative share.
    if (share < -1e-6) throw ParseError(s.chordsLine, "a bar of chords is too long");
    for (const auto& [c, length] : parsed) {
      const double l = length < 0 ? share : length;
      spans.push_back({beat, l, c});
      beat += l;
    }
    bar.clear();
  };
  const std::vector<std::string> words = Words(s.chords);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] != "|") {
      bar.push_back(words[i]);
    } else if (!bar.empty()) {
      closeBar();
    }
  }
  if (!bar.empty()) throw ParseError(s.chordsLine, "the last bar is not closed with '|'");
  return spans;
}

void Parser::Render(const std::vector<std::string>& form) {
  // `at` is the current section's first beat in the song; the tempo list starts with the global
  // tempo at beat 0.
  double at = 0;
  song_.tempos.push_back({0, tempo_});
  for (const std::string& name : form) {
    const Section& s = sections_.at(name);
    // With chords, the section lasts as long as they do and every line must match; without, the
    // first line sets the length and later lines must match it.
    const std::vector<ChordSpan> spans = s.chords.empty() ? std::vector<ChordSpan>{} : Chords(s);
    double beats = spans.empty() ? -1 : spans.back().beat + spans.back().length;
    std::vector<std::vector<SongNote>> lines;
    for (const LineUse& l : s.lines) {
      double lineBeats = 0;
      lines.push_back(Melody(l, FindVoice(l.voice), lineBeats));
      if (beats >= 0 && std::abs(lineBeats - beats) > 1e-6) {
        throw ParseError(l.lineNo, "this line lasts " + std::to_string(lineBeats) + " beats, the section " +
                                          std::to_string(beats));
      }
      beats = lineBeats;
    }
    // Patterns alone cannot give a section a length, so a section with neither chords nor lines is
    // refused.
    if (beats <= 0) throw ParseError(0, "section " + name + " is empty");
    if (s.tempo) {
      // A tempo on the first section played replaces the starting entry instead of adding a second
      // one at beat 0; other section tempos are added each time the section plays, and sections
      // without one keep the tempo before them.
      if (at == 0) {
        song_.tempos.front().beatsPerMinute = *s.tempo;
      } else {
        song_.tempos.push_back({at, *s.tempo});
      }
    }
    // Notes are copied with their beats moved from section time to song time.
    for (auto& notes : lines) {
      for (SongNote n : notes) {
        n.beat += at;
        song_.notes.push_back(n);
      }
    }
    for (const PatternUse& p : s.patterns) {
      // Patterns get the section's start and length rather than its lines, and their notes go
      // straight into the song.
      const Placement place{at, beats, song_.meter, FindVoice(p.voice).channel, p.octave};
      if (p.drums) {
        Percussion(p.style, place, song_.notes);
      } else {
        Accompany(p.style, spans, place, song_.notes);
      }
    }
    at += beats;
  }
  // The sum of every played section's length, repeats included.
  song_.lengthBeats = at;
}

}  // namespace

// A fresh Parser per text, since Parse appends to state it never clears.
Song ParseTrackText(const std::string& text) { return Parser().Parse(text); }

}  // namespace parvek::assetgen
