#pragma once

#include "platform/collections/QAVListVal.h"

/// An ordered list of raw pointers whose positions count from 1. It owns nothing, and `T` may be incomplete.
template <class T>
using QAVListPtr = QAVListVal<T*>;
