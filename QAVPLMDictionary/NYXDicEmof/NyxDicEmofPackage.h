#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofNamedElement.h"

inline constexpr char kProcedureFileEnding[] = ".proc";
inline constexpr char kMethodFileEnding[] = ".meth";

/// The root of a behaviour file. It finds the elements of the file by their ids.
class NyxDicEmofPackage : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicEmofPackage, NyxDicEmofNamedElement);

 public:
  using NyxDicEmofNamedElement::NyxDicEmofNamedElement;

  /// The package's name with the ending of its kind of file.
  virtual QAVUnicodeString getFileName() const = 0;
  const QAVUnicodeString& getNamespace() const { return _namespace; }

  using NyxDicEmofNamedElement::addPropertyValue;
  HRESULT addPropertyValue(std::string_view name, std::string_view value) override;

  /// Enters one of the package's own elements. An id that is taken is refused with an error line.
  HRESULT registerElementWithID(NyxDicEmofElement* element);
  /// `*element` must be null, and stays so when no element has that id; the result is `S_OK` even then.
  HRESULT getElementByID(const QAVString& id, NyxDicEmofElement** element) const;

  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeWithContents(writer); }
  HRESULT FlushAll() override;

 private:
  QAVUnicodeString _namespace;
  NyxOrderedMap<NyxDicIdentificator, NyxDicEmofElement*> _ElementsById;
};
