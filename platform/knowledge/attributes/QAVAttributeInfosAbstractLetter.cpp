#include "platform/knowledge/attributes/QAVAttributeInfosAbstractLetter.h"

#include "platform/knowledge/types/QAVIType.h"
#include "platform/knowledge/types/QAVITypeExtension.h"

namespace {

template <class List>
HRESULT giveNoValues(List& values) {
  values.RemoveAll();
  return S_FALSE;
}

}  // namespace

HRESULT QAVAttributeInfosAbstractLetter::NLSName(const QAVIType_var& type, QAVUnicodeString& label) const {
  if (const QAVITypeExtension_var business = type) return business->GetNLSName(Name(), label);
  label = Name();
  return S_FALSE;
}

const QAVUnicodeString& QAVAttributeInfosAbstractLetter::Accessor() const {
  static const QAVUnicodeString none;
  return none;
}

void QAVAttributeInfosAbstractLetter::SetDynamic(bool isDynamic) {
  _permissions = isDynamic ? _permissions | Permissions_dynamic : _permissions & ~Permissions_dynamic;
}

void QAVAttributeInfosAbstractLetter::SetAccessSetting(unsigned setting) {
  if (setting <= AccessFull) _accessSetting = AccessSetting(setting);
}

HRESULT QAVAttributeInfosAbstractLetter::GetDefaultValue(QAVIHwoParm_var& value) const {
  value = nullptr;
  return S_OK;
}

bool QAVAttributeInfosAbstractLetter::IsUnsetByDefault(bool& hasDefault) const {
  hasDefault = false;
  return true;
}

HRESULT QAVAttributeInfosAbstractLetter::GetAuthorizedValues(QAVListValQAVUnicodeString& values) const {
  return giveNoValues(values);
}

HRESULT QAVAttributeInfosAbstractLetter::GetAuthorizedValues(QAVListOfDouble& values) const {
  return giveNoValues(values);
}

HRESULT QAVAttributeInfosAbstractLetter::GetHelpValues(QAVListValQAVUnicodeString& values) const {
  return giveNoValues(values);
}

HRESULT QAVAttributeInfosAbstractLetter::GetHelpValues(QAVListOfDouble& values) const { return giveNoValues(values); }

HRESULT QAVAttributeInfosAbstractLetter::GetPropertyValue(const QAVUnicodeString&, QAVIValue_var& value) const {
  value = nullptr;
  return E_FAIL;
}

QAVListOfDouble QAVAttributeInfosAbstractLetter::ConvertStringsInDoubles(const QAVListValQAVUnicodeString& texts) {
  QAVListOfDouble numbers;
  for (const QAVUnicodeString& text : texts) {
    if (double number = 0; text.ConvertToNum(&number)) numbers.Append(number);
  }
  return numbers;
}
