#pragma once

#include <string_view>

/// How a method is implemented.
enum class NyxDicImplementationType {
  NotSet = 0,
  Self = 1,      ///< By its own procedures, one for each usage.
  AsFather = 2,  ///< As the super class does; for a discipline, as its class does.
  None = 3,
};

inline constexpr char _ImplementationTypeATT[] = "ImplementationType";
inline constexpr char _ImplementationTypeSelfVAL[] = "Self";
inline constexpr char _ImplementationTypeAsFatherVAL[] = "AsFather";
inline constexpr char _ImplementationTypeNoneVAL[] = "None";

/// The value of the attribute; empty for `NotSet`.
constexpr const char* implementationTypeWord(NyxDicImplementationType type) {
  constexpr const char* words[] = {"", _ImplementationTypeSelfVAL, _ImplementationTypeAsFatherVAL,
                                   _ImplementationTypeNoneVAL};
  return words[static_cast<int>(type)];
}

/// `NotSet` for anything but the three exact words.
constexpr NyxDicImplementationType parseImplementationType(std::string_view word) {
  using Type = NyxDicImplementationType;
  for (const Type type : {Type::Self, Type::AsFather, Type::None}) {
    if (word == implementationTypeWord(type)) return type;
  }
  return Type::NotSet;
}
