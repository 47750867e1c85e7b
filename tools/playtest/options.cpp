/*
 * Turns the command line into Options in two steps: CommandLine::Parse takes it first, and the
 * words that it leaves in others are sorted here into options and command words. Number reads a
 * command word as an integer later, when it is asked for.
 */
#include "playtest/options.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace nayvo::playtest {
namespace {

int NumberIn(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) throw Error("\"{}\" is not a number", text);
  return *number;
}

}  // namespace

Options Options::Parse(std::span<const char* const> arguments) {
  Options options{.game = CommandLine::Parse(arguments)};
  const std::vector<std::string>& rest = options.game.others;
  for (size_t i = 0; i < rest.size(); ++i) {
    const std::string& word = rest[i];
    // Moves i on to the value, so the loop does not read it again as a word: in "--seed 7" the 7
    // is consumed here.
    const auto value = [&] { return ++i < rest.size() ? rest[i] : throw Error("{} needs a value", word); };
    if (word == "--seed") {
      options.seed = NumberIn(value());
    } else if (word == "--conf") {
      // Converted to a number and back, so that only a number gets through.
      options.conf = std::to_string(NumberIn(value()));
    } else if (word == "--shots") {
      options.shots = value();
    } else if (word == "--lose") {
      options.lose = true;
    } else if (word == "--proofread") {
      options.proofread = true;
    } else if (word == "--window") {
      options.window = true;
    } else if (word == "--by-hand") {
      options.byHand = options.window = true;
    } else if (word.starts_with("--")) {
      throw Error("unknown option {}", word);
    } else {
      options.words.push_back(word);
    }
  }
  if (options.words.empty()) throw Error("usage: playtest {} {}", kUsage, CommandLine::kUsage);
  return options;
}

int Options::Number(size_t index) const {
  // Index 0 is the command itself. "levels 1001" has two words, so asking for index 2 fails with
  // "levels needs 2 number(s)".
  if (index >= words.size()) throw Error("{} needs {} number(s)", words[0], index);
  return NumberIn(words[index]);
}

}  // namespace nayvo::playtest
