// The build-time checks of one attribute.

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/EnumAsRange.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

using namespace AttributeInternals;

/// Each check says in error lines why it fails.
class NyxDicAttribute::Checker {
 public:
  explicit Checker(const NyxDicAttribute& attribute) : _attribute(attribute) {}

  HRESULT run() const {
    if (_attribute.isRelationship()) return checkTarget();
    if (!_attribute.isSimple()) return S_OK;

    const NyxDictionary* const dictionary = _attribute.dictionary();
    if (!dictionary || FAILED(dictionary->checkNameUniqueness(&_attribute))) return E_FAIL;
    if (FAILED(checkOBRExposition())) return E_FAIL;
    if (!_attribute.anyRange()) return checkEnumExposition();
    return SUCCEEDED(checkRangeBesideEnum()) ? checkDefaultIsInRange() : E_FAIL;
  }

 private:
  QAVUnicodeString subject() const { return _attribute.GetXNLSTag(); }

  HRESULT checkOBRExposition() const {
    if (_attribute.isPublic() || _attribute._obrExposition == WEMDicOBREXPOSITION_UNDEF) return S_OK;
    return NYX_ERROR("Inconsistent declaration of 'Protection' and 'OBRExposition' for '" << subject() << "'");
  }

  /// Customers who see an attribute must see its enumeration.
  HRESULT checkEnumExposition() const {
    const NyxDicEnum* const type = _attribute.enumeration();
    if (!type || _attribute.isPrivate()) return S_OK;

    WEMDicCUSTOMEREXPOSITION exposition = WEMDicCUSTOMEREXPOSITION_UNDEF;
    type->GetCustomerExposition(exposition);
    if (exposition != WEMDicCUSTOMEREXPOSITION_UNDEF && exposition != WEMDicCUSTOMEREXPOSITION_NONE) return S_OK;
    NYX_ERROR("Inconsistent 'Protection' and 'CustomerExposition' declarations between '" << subject() << "' and '"
                                                                                          << type->GetXNLSTag() << "'");
    return NYX_ERROR("... Enum should be declared 'Protection=\"Programmer\"'");
  }

  HRESULT checkRangeBesideEnum() const {
    if (!_attribute.enumeration()) return S_OK;
    if (_attribute.ownRange())
      return NYX_ERROR("Illegal combined usage of 'Range' and 'Enum' for '" << subject() << "'");
    NYX_TRACE(3, "--- INFO --- this='" << subject()
                                       << "' contains a Range that has been migrated from an Enum. And that's OK !");
    return S_OK;
  }

  HRESULT checkDefaultIsInRange() const {
    const QAVUnicodeString value = _attribute.declaredDefaultValue();
    if (value.empty() || !_attribute.anyRange()->isEnumeration()) return S_OK;

    QAVListValQAVUnicodeString authorized;
    if (_attribute._isRangeAsEnum) {
      authorized = parseNameList(_attribute.getPropertyValue(EnumAsRange::kValuesProperty), /*semicolonOnly=*/true);
    } else {
      _attribute.anyRange()->getAuthorizedValues(authorized, false);
    }
    if (authorized.Locate(value)) return S_OK;
    NYX_ERROR("Default value '" << value << "' is not an authorized value for '" << subject() << "'");
    return NYX_ERROR("... Default value should be one of the following: [" << concatNameList(authorized, ",") << "]");
  }

  HRESULT checkTarget() const {
    const char* const fault = _attribute.targetFault();
    if (!fault) return S_OK;
    return NYX_ERROR("_Target is " << fault << "; could not process 'TargetRef' attribute for '" << subject() << "'");
  }

  const NyxDicAttribute& _attribute;
};

const char* NyxDicAttribute::targetFault() const {
  if (!_Target) return "NULL";
  const bool fitsScope =
      pointsToObjects() ? !primitive() || getPrimitiveType() == WEMDicPRIMITIVE_ANYOBJECT : primitive() != nullptr;
  return fitsScope ? nullptr : "invalid";
}

HRESULT NyxDicAttribute::checkBuildTime() const {
  if (SUCCEEDED(Checker(*this).run())) return S_OK;
  NYX_ERROR("Checking '" << GetXNLSTag() << "' failed");
  logCheckError(*this, "JustAMessage", {"Please refer to ERROR messages in the log file"});
  return E_FAIL;
}
