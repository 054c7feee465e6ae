/*
 * Gives the mask tests a two-package model and helpers that turn the dictionary's out-parameter
 * calls into plain values. A test writes the model to its site, loads the packages inside a run,
 * then creates a mask and narrows attributes through it. The helpers look elements up by name in
 * the loaded dictionary, so they work only after loading. Readers return texts or handles that can
 * be compared directly with expected lists.
 */
#pragma once

// A small model, and the shortest ways to make masks on it and read them.

#include <string>
#include <vector>

#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using AttributeMaskHandle = QAVHandle<WEMIDicAttributeMask>;

/// "Base" declares Part (Color, Finish, Mass, Note and the volatile Price); "Shop" derives Screw from it.
inline void writeMaskedModel(const Site& site) {
  // The enumerator values skip from 2 to 7, so a test can tell a value from a position. Hidden is
  // private and Price volatile, which keeps both out of a default mask.
  site.package("Base", R"(
    <Enum Name="Colors">
      <Enumerator Name="Red" Value="1"/><Enumerator Name="Green" Value="2"/><Enumerator Name="Blue" Value="7"/>
    </Enum>
    <Enum Name="Hints"><Enumerator Name="Fragile" Value="1"/><Enumerator Name="Heavy" Value="2"/></Enum>
    <Class Name="Part">
      <Simple Name="Color" TargetName="Colors" DefaultValueName="Green" Protection="User"/>
      <Simple Name="Finish" Type="String" MaxLength="8"><Range><Equal>Matt</Equal><Equal>Gloss</Equal></Range></Simple>
      <Simple Name="Hidden" Type="Integer" Protection="Private"><Property Name="IsBasic" Value="Yes"/></Simple>
      <Simple Name="Mass" Type="Double" Magnitude="MASS"/>
      <Simple Name="Note" Type="String" MaxLength="40"/>
      <Volatile Name="Price" TypeName="Double"/>
    </Class>)");
  site.package("Shop", R"(<Class Name="Screw" SuperName="Part"/>)", R"(UseNames="Base")");
}

// Without a class name the mask gets neither operation nor target. Otherwise the operation is set
// first, so the mask already has it when it is given to the class.
inline WEMIDicMask_var createMask(const char* package, const QAVString& name, const char* className = nullptr,
                                  const QAVUnicodeString& operation = "EDIT") {
  auto mask = receive<WEMIDicMask>([&](auto out) { return packageNamed(package)->CreateMask(&name, nullptr, out); });
  if (className) {
    mask->SetOperation(&operation);
    EXPECT_EQ(mask->SetTarget(classNamed(className).get()), S_OK);
  }
  return mask;
}

/// The mask's anonymous attribute mask on a member of Part.
inline AttributeMaskHandle narrow(const WEMIDicMask_var& mask, const QAVString& member) {
  // The lookup goes through Part even when the mask is for Screw, because Part declares the
  // attributes.
  const auto attribute =
      receive<WEMIDicElement>([&](auto out) { return classNamed("Part")->GetElement(&member, out); });
  return receive<WEMIDicAttributeMask>(
      [&](auto out) { return mask->CreateAnonymousAttributeMask(attribute.get(), out); });
}

inline std::vector<WEMIDicUsingAttributeMask_var> entriesOf(const WEMIDicMask_var& mask, int volatiles = 0) {
  QAVListPtrIUnknown pointers;
  mask->GetElements(&pointers, volatiles);
  std::vector<WEMIDicUsingAttributeMask_var> entries;
  for (IUnknown* pointer : pointers) {
    // The cast is not checked; it relies on GetElements putting nothing but entries in the list.
    entries.push_back(WEMIDicUsingAttributeMask_var::adopt(static_cast<WEMIDicUsingAttributeMask*>(pointer)));
  }
  return entries;
}

inline Texts maskNamesOf(const char* className) {
  QAVListPtrIUnknown masks;
  EXPECT_EQ(classNamed(className)->GetMasks(&masks), S_OK);
  return takeNames(masks);
}

/// Asked through the interface, which is all that an entry has.
template <class Interface>
std::string givenName(const QAVHandle<Interface>& element) {
  QAVString name;
  element->GetName(&name);
  return name.str();
}

/// "Name=value" for each XML attribute.
template <class Interface>
Texts pairsOf(const QAVHandle<Interface>& element, int full = 0) {
  QAVListValQAVUnicodeString names;
  QAVListValQAVUnicodeString values;
  element->GetAllAttributes(names, values, full);
  Texts pairs;
  // Names and values are parallel lists whose positions start at 1, so the loop includes Size().
  for (int position = 1; position <= names.Size(); ++position) {
    pairs.push_back(names[position].str() + "=" + values[position].str());
  }
  return pairs;
}

template <class Interface>
Texts authorizedValuesOf(const QAVHandle<Interface>& masked, bool translated = false) {
  // The stale entry exposes a call that leaves the list untouched. The return code is dropped, so
  // tests that need it call the method themselves.
  QAVListValQAVUnicodeString values{"stale"};
  masked->GetAuthorizedValues(values, translated);
  return textsOf(values);
}
