/*
 * Keeps the packages that wait to be read in a primary and a secondary queue, along with who asked
 * for each. A primary request takes the package out of the secondary queue, and startNextRound()
 * moves what is left there into the primary one. Primary entries hold the file's text, secondary
 * ones the bare name.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicPackageQueues.h"

#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"

namespace {

HRESULT queuedNameAt(const NyxOrderedSet<QAVUnicodeString>& queue, int position, QAVUnicodeString& name) {
  name.clear();
  // Positions count from 1: with three entries 1 to 3 are valid, while 0 and 4 fail and leave the
  // name empty.
  if (position < 1 || static_cast<std::size_t>(position) > queue.size()) return E_FAIL;
  name = queue.at(static_cast<std::size_t>(position - 1));
  return S_OK;
}

}  // namespace

HRESULT NyxDicPackageQueues::AddPackageToBeProcessed(std::string_view iPackFileName, std::string_view requester) {
  const NyxDicFileName file = NyxDicFileName::parse(iPackFileName);
  if (!_PackageToBeProcessed.insert(file.text())) return S_FALSE;
  _PackageToBeProcessed_Secondary.erase(file.name);
  // The first requester stays; later ones do not replace it.
  _requesters.try_emplace(file.name, requester);
  return S_OK;
}

HRESULT NyxDicPackageQueues::AddPackageToBeProcessed_Secondary(const QAVUnicodeString& iName,
                                                               std::string_view requester) {
  // The bare name is turned into a file text first, since that is the form of the primary entries.
  if (_PackageToBeProcessed.contains(NyxDicFileName{iName}.text())) return S_FALSE;
  if (!_PackageToBeProcessed_Secondary.insert(iName)) return S_FALSE;
  _requesters.try_emplace(iName, requester);
  return S_OK;
}

QAVUnicodeString NyxDicPackageQueues::requesterOf(const QAVUnicodeString& packageName) const {
  const auto found = _requesters.find(packageName);
  return found == _requesters.end() ? QAVUnicodeString() : found->second;
}

HRESULT NyxDicPackageQueues::GetPackageToBeProcessed(int position, QAVUnicodeString& name) const {
  return queuedNameAt(_PackageToBeProcessed, position, name);
}

HRESULT NyxDicPackageQueues::GetPackageToBeProcessed_Secondary(int position, QAVUnicodeString& name) const {
  return queuedNameAt(_PackageToBeProcessed_Secondary, position, name);
}

bool NyxDicPackageQueues::startNextRound() {
  // The primary queue is left as it was.
  if (_PackageToBeProcessed_Secondary.empty()) return false;
  FlushPackageToBeProcessed();
  while (const auto name = _PackageToBeProcessed_Secondary.takeFirst()) {
    AddPackageToBeProcessed(NyxDicFileName{*name}.text());
  }
  return true;
}
