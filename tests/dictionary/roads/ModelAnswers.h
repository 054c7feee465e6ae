#pragma once

// For use inside a scenario: all that the loaded model answers, printed so that two processes can be compared.
//
//     Package Shop/Class Screw: GetSuperElement = Package Base/Class Part

#include <string_view>

/// Prints what the elements of a loaded package say of themselves and of what they refer to. These answers do not
/// depend on which other packages are loaded.
void printAnswersOf(std::string_view packageName);

/// Prints what the types say of those that refer to them: sub classes, extensions, keys. It takes the whole model.
void printAnswersAboutUsers();
