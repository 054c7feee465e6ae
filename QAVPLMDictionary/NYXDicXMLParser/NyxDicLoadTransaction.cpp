/*
 * Makes a load all or nothing through its destructor: without commit(), the packages are removed
 * in the order in which they were begun, and then the waiting references are dealt with. Work on
 * the dictionary as a whole is left to the outermost of nested loads.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicLoadTransaction.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

NyxDicLoadTransaction::NyxDicLoadTransaction(NyxDictionary& dictionary)
    : _dictionary(dictionary), _scope(dictionary.pendingReferences()) {}

NyxDicLoadTransaction::~NyxDicLoadTransaction() {
  // The undo comes first, so that the places are settled after failed packages are gone.
  if (!_isCommitted) undo();
  if (_scope.isOutermost()) _dictionary.settleLoadPlaces();
}

void NyxDicLoadTransaction::undo() {
  if (!_packages.empty()) {
    NYX_TRACE(0, "*** The Dictionary will unload Packages which loading could not be successfully completed");
  }
  int position = 0;
  for (const auto& [name, source] : _packages) {
    ++position;
    NYX_TRACE(0, "*** Unloading Package [" << position << "] " << source);
    const QAVString packageName(name.view());
    _dictionary.removeFailedPackage(&packageName);
  }
  if (_isResolved) _dictionary.pendingReferences().noteRemoval();
  // The behaviour files that were read stay, and what they still wait for fails no later load.
  if (_scope.isOutermost()) _dictionary.behaveDictionary().excuseWaitingReferences();
  _scope.abandon();
}
