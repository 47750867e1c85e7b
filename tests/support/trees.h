#pragma once

#include <string>

/// For tests of the games that dialogue trees play.
namespace nayvo::test {

/// Lets a second of the game pass in every frame.
void HurryTheGame();
/// Fails the test when a text that the window now shows is empty, as that of an unknown id is.
void ExpectNoBlankText(const std::string& window);

}  // namespace nayvo::test
