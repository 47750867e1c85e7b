#pragma once

#include <functional>
#include <string>

#include "engine/core/temporary_folder.h"
#include "engine/scene/object.h"

/// Every test runs in a process of its own, on a fixed step with a fixed seed, and fails on a counted error that it
/// did not take with Errors::Take.
namespace nayvo::test {

inline constexpr float kFrameTime = 1.f / 60;

void RunFrames(int count = 1);
void RunSeconds(float seconds);
/// Runs frames until the condition holds. False when it still does not after that much game time.
bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 30);

/// Makes a template that is written out in the test.
Object& Make(const std::string& json, Object* parent = nullptr);

/// What the call throws, or "" when it does not.
std::string ErrorOf(const std::function<void()>& call);

using nayvo::TemporaryFolder;

}  // namespace nayvo::test

/// Compares two vectors to within a distance.
#define EXPECT_CLOSE(actual, expected, tolerance) \
  EXPECT_LE(glm::distance(actual, expected), tolerance) << ::nayvo::test::Show(actual)

namespace nayvo::test {

template <class Vector>
std::string Show(const Vector& vector) {
  std::string text = "got";
  for (int i = 0; i < Vector::length(); ++i) text += fmt::format(" {:.4f}", vector[i]);
  return text;
}

}  // namespace nayvo::test
