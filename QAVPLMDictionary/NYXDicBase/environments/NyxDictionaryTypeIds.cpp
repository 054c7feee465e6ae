// The manager's lookups by type id, which hand out what `NyxDicTypeIdLookup` finds.

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicTypeIdLookup.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"
#include "platform/component/QAVRef.h"

namespace {

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicTypeId& id) {
  return stream << "( '" << id.modelerName << "', '" << id.packageName << "', '" << id.coreTypeName << "' )";
}

// The flag belongs to the calling method, so each obsolete lookup warns once per process, however
// often it runs. `std::exchange` sets the flag and returns its old value: the first call gets
// false and writes the warning, while later calls get true and return at once.
void warnOfObsoleteLookupOnce(bool& wasWarned) {
  if (std::exchange(wasWarned, true)) return;
  NYX_TRACE(0, "--- WARNING --- Obsolete method ! Consider using the GetGenericClassFromTypeId method instead.");
  NYX_CALL_STACK();
}

}  // namespace

// A null `found` gives `E_FAIL` after the warning. When no class has the id, `*found` keeps its
// former value, so callers must test the result before they use the pointer.
HRESULT NyxDictionary::GetClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                          const QAVUnicodeString& coreTypeName, WEMIDicClass** found) {
  static bool wasWarned = false;
  warnOfObsoleteLookupOnce(wasWarned);
  if (!found) return E_FAIL;

  const NyxDicTypeIdLookup types(*this);
  const NyxDicTypeId id{modelerName, packageName, coreTypeName};
  if (const NyxDicGenericClass* type = types.getClassFromTypeId(id)) return mq::bind_Interface(type, found);

  // This second search serves the message alone. A relation class with this id shows that the
  // caller picked the wrong lookup, but the result stays `E_FAIL`.
  const bool isRelationClass = types.getRelationClassFromTypeId(id) != nullptr;
  NYX_TRACE(0, "No Class has the type id "
                   << id << (isRelationClass ? ", but a RelationClass has" : ", nor any RelationClass")
                   << ": consider using the GetGenericClassFromTypeId method instead.");
  return E_FAIL;
}

// Has its own warning flag, so a warning from `GetClassFromTypeId` does not silence this one. A
// miss is reported as an error with a call stack, and leaves `*found` as it was.
HRESULT NyxDictionary::GetRelationClassFromTypeId(const QAVUnicodeString& modelerName,
                                                  const QAVUnicodeString& packageName,
                                                  const QAVUnicodeString& coreTypeName, WEMIDicRelationClass** found) {
  static bool wasWarned = false;
  warnOfObsoleteLookupOnce(wasWarned);
  if (!found) return E_FAIL;

  const NyxDicTypeId id{modelerName, packageName, coreTypeName};
  if (const auto* type = NyxDicTypeIdLookup(*this).getRelationClassFromTypeId(id))
    return mq::bind_Interface(type, found);
  NYX_ERROR("NyxDictionary::getRelationClassFromTypeId " << id << " failed !");
  NYX_CALL_STACK();
  return E_FAIL;
}

// Goes through `GetClassFromTypeId` and so shares its warning flag and its trace on a miss. The
// result code is that of the class search: the conversion to `WEMIDicExtension` does not change
// it. Unlike the two lookups above, this one assigns `*found` on a miss too.
HRESULT NyxDictionary::GetExtensionFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                              const QAVUnicodeString& coreTypeName, WEMIDicExtension** found) {
  if (!found) return E_FAIL;
  QAVRef<WEMIDicClass> type;
  const HRESULT rc = GetClassFromTypeId(modelerName, packageName, coreTypeName, type.out());
  *found = WEMIDicExtension_var(type.get()).detach();
  return rc;
}

HRESULT NyxDictionary::GetGenericClassFromTypeId(const QAVUnicodeString& modelerName,
                                                 const QAVUnicodeString& packageName,
                                                 const QAVUnicodeString& coreTypeName, WEMIDicGenericClass_var& found) {
  // Cleared before the search, so that a miss cannot leave an earlier class in the caller's
  // handle.
  found = NULL_var;
  const NyxDicTypeId id{modelerName, packageName, coreTypeName};
  if (const auto* type = NyxDicTypeIdLookup(*this).getGenericClassFromTypeId(id))
    return mq::bind_Interface(type, found);
  NYX_TRACE(0, "Oops... NyxDictionary::getGenericClassFromTypeId " << id << " returned NULL !?! ");
  return E_FAIL;
}

HRESULT NyxDictionary::GetGenericClassFromTypeId(const QAVUnicodeString& modelerName,
                                                 const QAVUnicodeString& packageName,
                                                 const QAVUnicodeString& coreTypeName, WEMIDicGenericClass** found) {
  // The local handle holds the class until `detach` passes that reference to the caller, who must
  // then release it. On failure `*found` is not touched.
  WEMIDicGenericClass_var type;
  if (!found || FAILED(GetGenericClassFromTypeId(modelerName, packageName, coreTypeName, type))) return E_FAIL;
  *found = type.detach();
  return S_OK;
}

// Appends to the caller's list without clearing it first, and the result tells whether the list
// holds anything at the end. A type that yields a null handle is left out.
HRESULT NyxDictionary::GetListOfGenericClassFromTypeId(const QAVUnicodeString& modelerName,
                                                       const QAVUnicodeString& packageName,
                                                       const QAVUnicodeString& coreTypeName,
                                                       QAVListValWEMIDicGenericClass_var& found) {
  const NyxDicTypeId id{modelerName, packageName, coreTypeName};
  for (NyxDicGenericClass* type : NyxDicTypeIdLookup(*this).getListOfGenericClassFromTypeId(id)) {
    if (WEMIDicGenericClass_var handle = type) found.Append(std::move(handle));
  }
  return found.empty() ? E_FAIL : S_OK;
}
