/*
 * Keeps one last error per thread in a raw pointer that owns a reference. `GetReturn` stores an
 * error there, and it leaves either through `QAVGetLastError`, which passes the reference to the
 * caller, or through `QAVCleanLastError`, which releases it.
 */
#include "platform/system/QAVError.h"

#include <cerrno>
#include <system_error>

#include "platform/component/QAVRef.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

/// A plain pointer, so that it stays usable while the thread's and the process's statics are being destroyed.
thread_local QAVError* lastError = nullptr;

struct LastErrorCleaner {
  ~LastErrorCleaner() { QAVError::QAVCleanLastError(); }
};

}  // namespace

QAVError::QAVError(QAVUnicodeString msgId, QAVUnicodeString msgCatalog, QAVUnicodeString diagnostic)
    : _msgId(std::move(msgId)), _msgCatalog(std::move(msgCatalog)), _diagnostic(std::move(diagnostic)) {}

QAVError::QAVError(const QAVError& other) : QAVError(other._msgId, other._msgCatalog, other._diagnostic) {
  _type = other._type;
}

QAVUnicodeString QAVError::GetNLSDiagnostic() const {
  return _diagnostic.empty() ? QAVMsgCatalog::BuildMessage(_msgCatalog, _msgId) : _diagnostic;
}

HRESULT QAVError::GetReturn(QAVErrorType type) {
  // Constructed when a thread first records an error, so its destructor releases whatever is still
  // recorded as the thread ends.
  thread_local const LastErrorCleaner cleaner;
  _type = type;
  // Taken before the old error is released, because this object may already be the last error,
  // with no other reference.
  AddRef();
  QAVCleanLastError();
  lastError = this;
  return E_FAIL;
}

QAVError* QAVError::QAVGetLastError(HRESULT result) {
  return FAILED(result) ? std::exchange(lastError, nullptr) : nullptr;
}

void QAVError::QAVCleanLastError() {
  if (QAVError* error = std::exchange(lastError, nullptr)) error->Release();
}

HRESULT QAVSystemFailure(const char* operation, std::string_view path) {
  const std::string reason = std::generic_category().message(errno);
  return QAVMakeRef<QAVError>(operation, "QAVSystem", QAVUnicodeString(path) + ": " + reason)->GetReturn();
}
