/*
 * Turns dictionary objects into handles and plain texts that a test can compare. Lookups go
 * through the dictionary manager, which is fetched anew for each call, while names and written
 * forms come from the implementation object behind an interface.
 */
#include "tests/support/model/Inspection.h"

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

namespace {

// Null is passed on as null, which the callers turn into an empty text.
const NyxDicObj* objectBehind(const IUnknown* object) {
  return mq::nyx_safe_cast(WEMDicUNDEF, object ? object->GetImpl() : nullptr);
}

WEMIDicMgr_var inspectedManager() {
  return receive<WEMIDicMgr>([](auto out) { return GetWEMIDicMgr(out); });
}

}  // namespace

WEMIDicPackage_var createPackage(const char* name) {
  const QAVString text = name;
  return receive<WEMIDicPackage>(
      [&](auto out) { return inspectedManager()->CreatePackage(&text, nullptr, nullptr, out); });
}

HRESULT removePackage(const char* name) {
  const QAVString text = name;
  return inspectedManager()->RemovePackage(&text);
}

WEMIDicElement_var elementNamed(const char* package, const char* name) {
  WEMIDicPackage_var owner;
  inspectedManager()->GetPackage(package, owner);
  const QAVString text = name;
  // The code returned is dropped by receive, so an absent package and an absent element both end
  // as an empty handle.
  return receive<WEMIDicElement>([&](auto out) { return owner ? owner->GetElement(&text, out) : E_FAIL; });
}

std::string nameOf(const IUnknown* object) {
  const NyxDicObj* element = objectBehind(object);
  return element ? std::string(element->getName().view()) : std::string();
}

Texts takeNames(QAVListPtrIUnknown& interfaces) {
  Texts names;
  for (IUnknown* object : interfaces) {
    // The name is taken before the release, which may destroy the object. The list must hold no
    // null pointers.
    names.push_back(nameOf(object));
    object->Release();
  }
  interfaces.RemoveAll();
  return names;
}

std::string cacheTextOf(const IUnknown* object) {
  QAVUnicodeString text;
  if (const NyxDicObj* element = objectBehind(object)) {
    // A failure marks the test as failed but does not stop it.
    EXPECT_EQ(element->buildCacheBuffer(text), S_OK);
  }
  return text.str();
}

std::string xmlTextOf(const IUnknown* object) {
  QAVUnicodeString text;
  NyxDicTagWriter writer(text, 0, NyxDicTagWriter::Layout::Indented);
  if (const NyxDicObj* element = objectBehind(object)) {
    EXPECT_EQ(element->writeXML(writer), S_OK);
  }
  // Must come before the text is copied, so that output still held by the writer is included.
  writer.flush();
  return text.str();
}
