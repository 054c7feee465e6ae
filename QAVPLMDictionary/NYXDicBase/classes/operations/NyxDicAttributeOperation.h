#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicAttribute;

/// One attribute that a class operation names.
class NyxDicAttributeOperation : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicAttributeOperation, NyxDicElement);

 public:
  NyxDicAttributeOperation() : NyxDicElement(WEMDicATTRIBUTEOPERATION) {}

  /// The name of the class operation, under which the attribute keeps this one.
  NyxDicIdentificator getFatherKey() const;
  /// No declaration makes an attribute downloadable.
  unsigned char IsDownloadable() const { return false; }

  /// Null until it is resolved, and once it is removed.
  NyxDicAttribute* getAttribute() const;
  /// Links the two both ways.
  HRESULT addAttribute(NyxDicAttribute& attribute);
  /// Finds the simple attribute that "TargetName" names, own or inherited, once the class operation has its class. The
  /// attribute is not told.
  HRESULT solveTargetName();

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  /// "TargetName" alone; fails without an attribute.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT FlushAll() override;
  bool hasLostLinks() const override { return _targetAttribute.isLost(); }
  /// Waits for the class operation to have its class again, and for that class to have the attribute.
  HRESULT bindLostLinks() override;

 private:
  QAVUnicodeString _targetName;
  NyxDicLink<NyxDicAttribute> _targetAttribute;
};
