#pragma once

#include <string_view>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"

/// A view of a reference from a package into a behaviour file: the file's name, "#" and an id, as in "Geo.meth#Area".
///
/// References between behaviour files follow other rules: see `NyxDicXLink`.
class NyxDikHref {
 public:
  static constexpr std::string_view kMethodFile = "meth";
  static constexpr std::string_view kProcedureFile = "proc";

  /// `member` is what error lines call the reference. The text must outlive the view.
  NyxDikHref(std::string_view text, const char* member) : _text(text), _member(member) {}

  /// The name that an element takes from its reference: what follows the first "#", or the whole text when nothing
  /// precedes that or there is none.
  static NyxDicIdentificator nameFrom(std::string_view text);

  /// The two sides of the last "#". Both are empty without one.
  std::string_view fileName() const;
  std::string_view id() const;

  /// What follows the last "." of the file name.
  std::string_view fileType() const;

  /// `E_FAIL`, with an error line, for an empty reference.
  HRESULT checkGiven() const;

  /// The element of that id, whose file is loaded if need be. Null, with an error line, when either is missing.
  NyxDicEmofElement* findElement() const;

  /// As `findElement`, for a reference that must be given, to a file of that type, and to an `Element`, which error
  /// lines call `tag`.
  template <class Element>
  Element* find(std::string_view expectedFileType, const char* tag) const {
    auto* element = findInFileOfType(expectedFileType);
    auto* typed = nyx_element_cast<Element>(element);
    if (element && !typed) reportIllegalTarget(*element, tag);
    return typed;
  }

  /// Writes `<tag href="..."/>`. An empty reference writes an error line about `holder` instead, and gives `E_FAIL`.
  HRESULT write(NyxDicTagWriter& writer, std::string_view tag, const NyxDicObj& holder) const;

 private:
  NyxDicEmofElement* findInFileOfType(std::string_view expectedFileType) const;
  static void reportIllegalTarget(const NyxDicEmofElement& target, const char* expectedTag);

  std::string_view _text;
  const char* _member;
};
