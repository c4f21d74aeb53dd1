#pragma once
// The four media command texts the music needs: "open PATH alias NAME",
// "play NAME", "status NAME mode" and "close NAME". Words compare without
// regard to case, as the platform's command strings do.
#include <string>
#include <string_view>

namespace parvek {

struct MediaCommand {
  enum class Verb { Open, Play, Status, Close };
  Verb verb = Verb::Close;
  std::string alias;
  std::string path;  // Open only
};

struct ParsedMediaCommand {
  bool ok = false;
  MediaCommand command;
  std::string error;  // what is wrong with the text, when not ok
};

ParsedMediaCommand ParseMediaCommand(std::string_view text);

// ASCII case-insensitive equality.
bool SameWord(std::string_view a, std::string_view b);

}  // namespace parvek
