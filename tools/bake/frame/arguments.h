#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace nayvo::bake {

/// A mistake on the command line.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A command line of plain words and "--name value" options. The option "--force" takes no value.
class Arguments {
 public:
  Arguments(int count, char** values);

  const std::vector<std::string>& Words() const { return words_; }
  bool Has(const std::string& option) const { return options_.contains(option); }
  std::string Text(const std::string& option, const std::string& fallback = {}) const;
  float Number(const std::string& option, float fallback) const;
  /// The items of a value such as "a,b,c".
  std::vector<std::string> List(const std::string& option) const;
  /// The numbers of a value such as "0,90,180" or "300x500".
  std::vector<float> Numbers(const std::string& option, std::vector<float> fallback) const;

  /// Throws a `UsageError` for any option outside `known`.
  void Expect(const std::vector<std::string>& known) const;

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
};

}  // namespace nayvo::bake
