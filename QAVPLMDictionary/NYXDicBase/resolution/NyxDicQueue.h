#pragma once

#include <cstddef>
#include <cstdint>

/// The queues in which elements wait for the end of a load. Most are named after the XML attribute that feeds them.
enum class NyxDicQueue : std::uint8_t {
  // The entry holds the reference, as a uuid text, a name text or both. One entry per element.
  TargetRef,
  InverseOfRef,
  UniqueRefs,
  ScopeRefs,
  SuperRef,
  SimpleRef,
  IdentifierUuids,
  AttributeUuids,
  HelpRef,
  DefaultRef,
  ResetValueRef,
  DefaultValueRef,
  RoleRef,
  ReusedSimple,
  Extents,
  CreateInstRef,

  // One entry per reference, so an element may be there several times.
  UseNames,
  UseScopes,
  Default,        ///< The entry's name is the value.
  TargetRefMask,  ///< The element is a mask; the entry's subject is its using-attribute mask.

  // The element keeps the reference itself and is asked to resolve it.
  TypeNames,
  RefBy_SimpleName,
  RefBy_ClassName,
  RefBy_AttributeNames,
  RefBy_IdentifierNames,
  RefBy_TargetName,
  RefBy_TargetRef,
  RefBy_RoleName,
  RefBy_RoleRef,
  RefBy_TypeNames,
  RefBy_TargetNames,
  RefBy_href,
  RefBy_DefaultValueName,
  RefBy_DefaultValueRef,
  EnumFromRange,
  /// Elements of packages that stayed, whose links into a removed package wait for a load that brings a match; and
  /// elements whose load found only some of the names that they list, which wait for the loads that bring the others.
  LostLinks,

  // Newly registered elements that the end of the load completes or checks.
  AddSystemAttribute,
  CheckClass,
  CheckRelationClass,
  CheckDiscipline,
};

inline constexpr std::size_t kNyxDicQueueCount = static_cast<std::size_t>(NyxDicQueue::CheckDiscipline) + 1;
