/*
 * Turns one media command text into a verb, an alias and, for open, a path, or else into an error
 * message. The verb is the first space-separated word, matched without regard to case. Open hands
 * the rest of the text to its own parser, because its path may hold spaces. The other verbs split
 * the rest into words and check how many there are. Only spaces separate words, so tabs stay
 * inside them.
 */
#include "media_command.h"

#include <algorithm>
#include <vector>

namespace parvek {
namespace {

// ASCII letters only. Every other byte, including the bytes of multibyte characters, compares as
// it is.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  // Each turn trims leading spaces first, so a run of spaces yields no empty words. For example, "
  // a  b " gives "a" and "b".
  while (!(s = Trim(s)).empty()) {
    // For the last word, find returns npos, and min clamps it to the size.
    const std::size_t end = std::min(s.find(' '), s.size());
    words.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
  return words;
}

ParsedMediaCommand Fail(std::string error) { return {false, {}, std::move(error)}; }

ParsedMediaCommand Ok(MediaCommand::Verb verb, std::string_view alias, std::string_view path = {}) {
  return {true, {verb, std::string(alias), std::string(path)}, {}};
}

// "open PATH alias NAME": the path runs up to the last " alias " and may be
// put in double quotes.
ParsedMediaCommand ParseOpen(std::string_view rest) {
  const std::vector<std::string_view> words = Words(rest);
  // The word before last must be "alias", which makes the last word the alias. Three words at
  // least leave one for the path.
  if (words.size() < 3 || !SameWord(words[words.size() - 2], "alias")) {
    return Fail("open needs a file and an alias: open PATH alias NAME");
  }
  const std::string_view alias = words.back();
  // The path is cut from the raw text up to the start of that "alias" word, found by pointer
  // offset, so spaces inside the path survive. For example, " C:\my song.mid alias tune" gives
  // "C:\my song.mid".
  std::string_view path = Trim(rest.substr(0, static_cast<std::size_t>(words[words.size() - 2].data() - rest.data())));
  // Only one pair of enclosing quotes is stripped; a lone quote stays part of the path.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  // A path that was only "" is empty once its quotes are stripped, and it is refused.
  if (path.empty()) return Fail("open needs a file");
  return Ok(MediaCommand::Verb::Open, alias, path);
}

}  // namespace

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

ParsedMediaCommand ParseMediaCommand(std::string_view text) {
  text = Trim(text);
  // With no space in the trimmed text, the whole text is the verb and the rest is empty.
  const std::size_t verbEnd = std::min(text.find(' '), text.size());
  const std::string_view verb = text.substr(0, verbEnd);
  const std::string_view rest = text.substr(verbEnd);
  if (SameWord(verb, "open")) return ParseOpen(rest);

  const std::vector<std::string_view> words = Words(rest);
  if (SameWord(verb, "play") || SameWord(verb, "close")) {
    if (words.size() != 1) return Fail(std::string(verb) + " takes one alias");
    return Ok(SameWord(verb, "play") ? MediaCommand::Verb::Play : MediaCommand::Verb::Close, words[0]);
  }
  if (SameWord(verb, "status")) {
    // The alias comes first and the literal "mode" second.
    if (words.size() != 2 || !SameWord(words[1], "mode")) return Fail("only status NAME mode is known");
    return Ok(MediaCommand::Verb::Status, words[0]);
  }
  return Fail(verb.empty() ? "empty command" : "unknown command: " + std::string(verb));
}

}  // namespace parvek
