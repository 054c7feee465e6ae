#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicFakeElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicAttribute;
class NyxDicElement;
class NyxDicEnum;
class NyxDicEnumerator;
class NyxDicGenericClass;
class NyxDicMask;

/// Narrows one simple or volatile attribute: which values are authorized, which are suggested, and which is the
/// default. It answers `WEMIDicAttributeMask`.
///
/// What has not been set on the mask is asked of the attribute, once: the answer is kept, even when the target changes.
/// Authorized values and help values exclude each other.
class NyxDicAttributeMask : public NyxDicFakeElement {
  QAV_DECLARE_CLASS(NyxDicAttributeMask, NyxDicObj);

 public:
  /// A new attribute mask that `mask` owns and no list knows, with one reference for the caller. Null for a null
  /// argument, and for a target that `setTarget` refuses.
  static NyxDicAttributeMask* createAnomymousMask(NyxDicMask* mask, NyxDicElement* target);

  NyxDicIdentificator getName() const override = 0;
  /// An attribute mask may well be in no package.
  NyxDictionary* dictionary() const override;

  /// "Oops", with an error line, without an owner.
  QAVUnicodeString GetPackageName() const;
  HRESULT GetPackageName(QAVString* name) const;

  // The attribute

  /// Null when there is none or it has been removed.
  NyxDicElement* getTarget() const;
  HRESULT GetTarget(WEMIDicElement** target) const;
  HRESULT GetTarget(WEMIDicSimple** target) const;
  HRESULT GetTarget(WEMIDicVolatile** target) const;

  HRESULT setTarget(const NyxDicElement* target);
  HRESULT SetTarget(const WEMIDicElement* target);
  HRESULT SetTarget(const WEMIDicSimple* target);

  /// What the attribute was when it became the target.
  unsigned char IsVolatile() const { return _isVolatile; }
  unsigned char IsEnumeration() const { return _isEnumeration; }

  // Authorized values

  /// Replaces the list; `S_FALSE` when any value is allowed. A volatile attribute gives `S_OK` and an empty list. Only
  /// an anonymous attribute mask knows the class that `iNLS` needs: any other gives its values untranslated.
  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char iNLS);
  /// Fails, changing nothing, when the attribute does not allow one of them.
  HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& values);

  /// Deprecated: always fails.
  HRESULT SetAuthorizedValue(const WEMIDicEnumerator* enumerator);
  /// Deprecated. The enumeration that types the attribute, else `S_FALSE`. `*enumeration` must be null on entry.
  HRESULT GetAuthorizedValueEnum(WEMIDicEnum** enumeration) const;

  // Help values: the enumerators of an enumeration, or those chosen among them one by one

  /// Replaces the list; `S_FALSE` when there is none.
  HRESULT GetHelpValues(QAVListValQAVUnicodeString& values);
  /// Creates the enumeration "HELP_VALUES_<name>" in the package; a repeated value is passed over. When there are help
  /// values already the call can only confirm them. `S_FALSE`, and nothing changes, when there are authorized values.
  HRESULT SetHelpValues(const QAVListValQAVUnicodeString& values);

  HRESULT GetHelpValueEnum(WEMIDicEnum** enumeration) const;
  HRESULT SetHelpValueEnum(const WEMIDicEnum* enumeration);

  /// Chooses an enumerator of that enumeration. From the first choice on, only the chosen ones are help values.
  HRESULT SetHelpValue(const WEMIDicEnumerator* enumerator);
  /// `SetHelpValue`, or `SetAuthorizedValue` when an enumeration types the attribute.
  HRESULT SetValidValue(const WEMIDicEnumerator* enumerator);
  /// Replaces the list by the chosen enumerators.
  HRESULT GetValidValueTargets(QAVListPtrIUnknown* enumerators) const;

  // The default value

  /// Never translated; `S_FALSE` when there is none. `*index` is the value of the enumerator, and `index` may be null.
  HRESULT GetDefaultValue(QAVUnicodeString& value, int* index, unsigned char iNLS);
  /// A value that is not authorized fails, and leaves the mask without a default.
  HRESULT SetDefaultValue(const QAVUnicodeString& value);

  /// Setting the enumerator has no bearing on the text.
  HRESULT GetDefaultValue(WEMIDicEnumerator** enumerator) const;
  HRESULT SetDefaultValue(const WEMIDicEnumerator* enumerator);

  // XML attributes

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  /// Both always fail: a package file can give an attribute mask nothing but its name and uuid.
  HRESULT setAttribute(std::string_view name, std::string_view value);
  HRESULT getAttribute(const QAVUnicodeString& name, QAVUnicodeString& value) const;

  /// Its attribute, its help enumeration, its chosen enumerators and its default enumerator.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

 protected:
  NyxDicAttributeMask() : NyxDicFakeElement(WEMDicATTRIBUTEMASK) {}

 private:
  /// What is known of the authorized values, of the help values or of the default.
  enum class Presence : unsigned char { Unknown, Absent, Present };

  NyxDicAttribute* simpleTarget() const;
  NyxDicMask* owningMask() const;

  void fetchAuthorizedValues(const NyxDicAttribute& attribute);
  bool hasAuthorizedValues();
  const NyxDicGenericClass* translationContext() const;
  HRESULT translateAuthorizedValues(const NyxDicAttribute& attribute, const NyxDicGenericClass& context,
                                    QAVListValQAVUnicodeString& labels) const;

  void fetchHelpValues();
  void forgetHelpValues();
  void warnOfMissingHelpEnum() const;
  HRESULT applyHelpValues(const QAVListValQAVUnicodeString& values);
  HRESULT createHelpEnum(const QAVListValQAVUnicodeString& values);

  void fetchDefaultValue(const NyxDicAttribute& attribute);
  void keepDefaultEnumerator(NyxDicEnumerator* enumerator);

  bool bindTargetAgain(NyxDictionary& model);
  bool bindHelpEnumAgain(NyxDictionary& model);
  bool bindValidValuesAgain();
  bool bindDefaultAgain(NyxDictionary& model);
  HRESULT storeDefaultValue(const QAVUnicodeString& value);

  NyxDicLink<NyxDicElement> _Target;
  /// Its class, kept because a removed attribute forgets it.
  NyxDicIdentificator _targetClassName;
  QAVListValQAVUnicodeString _AuthorizedValues;

  NyxDicLink<NyxDicEnum> _HelpEnum;
  QAVListValQAVUnicodeString _helpValues;
  std::vector<NyxDicLink<NyxDicEnumerator>> _validValueTargets;

  QAVUnicodeString _defaultText;
  NyxDicLink<NyxDicEnumerator> _defaultEnumerator;
  NyxDicIdentificator _defaultEnumName;
  int _defaultIndex = 0;

  Presence _authorizedPresence = Presence::Unknown;
  Presence _helpPresence = Presence::Unknown;
  Presence _defaultPresence = Presence::Unknown;
  bool _isEnumeration = false;
  bool _isVolatile = false;
};
