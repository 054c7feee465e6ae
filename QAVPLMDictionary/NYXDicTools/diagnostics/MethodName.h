#pragma once

#include <string>
#include <string_view>

/// The qualified name in a compiler's signature of a function: "Foo::bar" for "virtual int Foo<T>::bar(int) const". A
/// lambda has the name of the function that holds it. A text without a parameter list is a name already.
std::string qualifiedMethodName(std::string_view signature);
