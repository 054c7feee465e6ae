#pragma once

// The lists of the platform's own types.

#include "platform/collections/QAVListPtr.h"
#include "platform/collections/QAVListVal.h"
#include "platform/text/QAVString.h"
#include "platform/text/QAVUnicodeString.h"

class IUnknown;

using QAVListValQAVUnicodeString = QAVListVal<QAVUnicodeString>;
using QAVListValQAVString = QAVListVal<QAVString>;
using QAVRawCollint = QAVListVal<int>;
using QAVRawCollPV = QAVListPtr<void>;

/// By convention each pointer that an operation puts into such a list carries one reference, which the caller releases.
using QAVListPtrIUnknown = QAVListPtr<IUnknown>;
