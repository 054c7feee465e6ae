#pragma once

// The implementation classes do not derive from the public interfaces. For each interface with operations of its own
// there is one class template that passes them on to the methods of the same name. The templates are stacked as the
// interfaces are: `Interface` is the most derived interface, and `Impl` the class that answers.

#include "platform/component/QAVForwarder.h"
