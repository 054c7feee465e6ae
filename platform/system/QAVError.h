#pragma once

#include "platform/component/QAVBaseUnknown.h"
#include "platform/text/QAVUnicodeString.h"

enum QAVErrorType { QAVErrorTypeInformation = 0, QAVErrorTypeWarning = 1, QAVErrorTypeCritical = 2 };

/// The details behind a failing result. Each thread has one last error, which the failing operation records.
class QAVError : public QAVBaseUnknown {
  QAV_DECLARE_CLASS(QAVError, QAVBaseUnknown);

  QAVError(QAVUnicodeString msgId, QAVUnicodeString msgCatalog, QAVUnicodeString diagnostic = {});
  /// The copy is a new object, with a reference count of its own.
  QAVError(const QAVError& other);

  const QAVUnicodeString& GetMsgId() const { return _msgId; }
  const QAVUnicodeString& GetMsgCatalog() const { return _msgCatalog; }
  /// The text given at construction or, without one, the catalogue's text for the identifier.
  QAVUnicodeString GetNLSDiagnostic() const;
  QAVErrorType GetType() const { return _type; }

  /// Becomes the thread's last error, which takes a reference of its own; gives the failure to return, `E_FAIL`.
  HRESULT GetReturn(QAVErrorType type = QAVErrorTypeCritical);

  /// Hands over the last error, with its reference, and forgets it. Null when there is none or `result` is a success.
  static QAVError* QAVGetLastError(HRESULT result);
  static void QAVCleanLastError();

 private:
  QAVErrorType _type = QAVErrorTypeCritical;
  QAVUnicodeString _msgId;
  QAVUnicodeString _msgCatalog;
  QAVUnicodeString _diagnostic;
};

/// An error in what the caller supplied.
class QAVInputError : public QAVError {
  QAV_DECLARE_CLASS(QAVInputError, QAVError);
  using QAVError::QAVError;
};

/// Records the failure of a system call (`errno`) on a path as the last error; gives `E_FAIL`.
HRESULT QAVSystemFailure(const char* operation, std::string_view path);
