#include "platform/component/QAVBaseUnknown.h"

#include <utility>

#include "platform/component/QAVInterfaceRegistry.h"

constinit QAVMetaClass QAVBaseUnknown::_rootMetaClass{"QAVBaseUnknown", QAVMetaClass::Kind::Implementation, interfaceId,
                                                      nullptr, false};

QAVBaseUnknown::~QAVBaseUnknown() {
  for (QAVBaseUnknown* satellite = _satellites; satellite;) {
    QAVBaseUnknown* next = std::exchange(satellite->_satellites, nullptr);
    satellite->leaveObject();
    satellite = next;
  }
}

HRESULT QAVBaseUnknown::QueryInterface(const IID& iid, void** out) {
  // The common query, for a forwarder that is sure to answer, sets up no frame for the search.
  QAVBaseUnknown* const answer = out ? QAVInterfaceRegistry::sureForwarderOf(*this, iid) : nullptr;
  if (!answer) [[unlikely]]
    return querySearched(iid, out);
  *out = answer;
  AddRef();
  return S_OK;
}

HRESULT QAVBaseUnknown::querySearched(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  QAVBaseUnknown* answer = QAVInterfaceRegistry::searchedForwarderOf(*this, iid);
  if (!answer && (iid == IID_IUnknown || iid == IID_QAVBaseUnknown || GetMetaObject()->derivesFromInterface(iid))) {
    answer = this;
  }
  // Interfaces use single inheritance, so an interface and its QAVBaseUnknown share one address.
  *out = answer;
  if (!answer) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

QAVBaseUnknown* QAVBaseUnknown::QueryInterface(const IID& iid) const {
  void* answer = nullptr;
  const HRESULT result = const_cast<QAVBaseUnknown*>(this)->QueryInterface(iid, &answer);
  return SUCCEEDED(result) ? static_cast<QAVBaseUnknown*>(answer) : nullptr;
}

std::uint32_t QAVBaseUnknown::AddRef() { return m_cRef == 0 ? 0 : ++m_cRef; }

std::uint32_t QAVBaseUnknown::Release() {
  if (m_cRef == 0) return 0;
  if (--m_cRef > 0) return m_cRef;
  delete this;
  return 0;
}

QAVBaseUnknown* QAVBaseUnknown::GetImpl() const { return const_cast<QAVBaseUnknown*>(this); }

QAVMetaClass* QAVBaseUnknown::GetMetaObject() const { return MetaClass(); }

bool QAVBaseUnknown::IsNull() const { return false; }

bool QAVBaseUnknown::IsEqual(const QAVBaseUnknown* other) const { return other && other->GetImpl() == GetImpl(); }

std::optional<std::uint32_t> QAVBaseUnknown::forwarderNumber() const { return std::nullopt; }

bool QAVBaseUnknown::isSureAnswerFor(const IID&) const { return false; }

void QAVBaseUnknown::leaveObject() { delete this; }

void* QAVBaseUnknown::forwarderRoom() { return nullptr; }

void QAVBaseUnknown::attach(QAVBaseUnknown& satellite, bool leads) {
  QAVBaseUnknown** place = &_satellites;
  if (!leads) {
    while (*place) place = &(*place)->_satellites;
  }
  satellite._satellites = *place;
  *place = &satellite;
}
