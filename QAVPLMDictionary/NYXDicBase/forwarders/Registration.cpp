// Which class answers which interface. The table is handed to the platform while the library loads.

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarders.h"

namespace {

/// One row: objects of `Class`, and of the classes derived from it, answer `Interface` and its bases through
/// `Forwarder`. With a condition, they do so only while it holds for the object asked.
template <class Class, class Interface, template <class, class> class Forwarder>
constexpr QAVInterfaceEntry answers(QAVInterfaceEntry::Condition condition = nullptr) {
  return QAVAnswer<Forwarder<Interface, Class>>(condition);
}

constexpr QAVInterfaceEntry registrationTable[] = {
    // The dictionary and what every object answers
    answers<NyxDicObj, WEMIDicElementH, NyxDicElementHForwarder>(),
    answers<NyxDicElement, WEMIDicElement, NyxDicElementForwarder>(),

    // Packages and comments

    // Values

    // Attributes

    // Masks

    // Classes

    // Relation classes, keys and tables

    // Paths and semantic relations

    // Services

    // Behaviour

    // Factory, environments and modelers

    // Types of the knowledge library
};

[[maybe_unused]] const bool isTableRegistered = QAVFillDictionary(registrationTable);

}  // namespace
