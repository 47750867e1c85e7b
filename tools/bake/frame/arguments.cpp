/*
 * Sorts the command line into plain words and options once, in the constructor, and converts
 * values only when they are asked for. Mistakes of any kind surface as a UsageError, but unknown
 * options are noticed only when Expect is called.
 */
#include "bake/frame/arguments.h"

#include <algorithm>
#include <sstream>

namespace nayvo::bake {

Arguments::Arguments(int count, char** values) {
  for (int i = 1; i < count; ++i) {
    const std::string word = values[i];
    if (!word.starts_with("--")) {
      words_.push_back(word);
    } else if (word == "--force") {
      options_[word] = "";
    } else if (++i < count) {
      // The next word is the value whatever it looks like, even if it starts with dashes. A
      // repeated option keeps its last value.
      options_[word] = values[i];
    } else {
      throw UsageError(word + " needs a value");
    }
  }
}

std::string Arguments::Text(const std::string& option, const std::string& fallback) const {
  return Has(option) ? options_.at(option) : fallback;
}

// Numbers returns either this one fallback or a list that it has checked is not empty, so the
// first item exists.
float Arguments::Number(const std::string& option, float fallback) const { return Numbers(option, {fallback})[0]; }

std::vector<std::string> Arguments::List(const std::string& option) const {
  std::vector<std::string> items;
  std::istringstream text(Text(option));
  for (std::string item; std::getline(text, item, ',');) items.push_back(item);
  return items;
}

std::vector<float> Arguments::Numbers(const std::string& option, std::vector<float> fallback) const {
  if (!Has(option)) return fallback;
  std::string spaced = Text(option);
  std::ranges::replace_if(spaced, [](char letter) { return letter == ',' || letter == 'x'; }, ' ');
  std::istringstream text(spaced);
  std::vector<float> numbers;
  for (float number = 0; text >> number;) numbers.push_back(number);
  // Reading must stop at the end of the text, not at a bad word: "300x500" passes, "90,up" throws.
  if (numbers.empty() || !text.eof()) throw UsageError(option + " needs numbers");
  return numbers;
}

void Arguments::Expect(const std::vector<std::string>& known) const {
  for (const auto& [option, value] : options_) {
    if (std::ranges::find(known, option) == known.end()) throw UsageError("unknown option " + option);
  }
}

}  // namespace nayvo::bake
