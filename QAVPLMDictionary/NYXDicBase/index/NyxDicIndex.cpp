#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndexCatalogue.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/TextFile.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// The records of a file's text, up to its first blank line.
std::vector<NyxDicIndexRecord> parseIndexText(std::string_view text) {
  std::vector<NyxDicIndexRecord> records;
  records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    if (line.find_first_not_of(" \r") == line.npos) break;
    // A line that was cut short is reported now: a name that it has lost would otherwise just be missed.
    records.emplace_back(line).checkSlot(NyxDicIndexRecord::Searchable);
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return records;
}

template <class Type>
void addRecordsOf(const QAVListPtrNyxDicObj& types, std::vector<NyxDicIndexRecord>& records) {
  for (NyxDicObj* type : types) {
    const QAVUnicodeString line = nyx_element_cast<Type>(type)->getIndexData();
    if (!line.empty()) records.emplace_back(line);
  }
}

}  // namespace

NyxDicIndex::NyxDicIndex(const NyxDictionary& dictionary) : _dictionary(dictionary) {}

NyxDicIndex::~NyxDicIndex() = default;

void NyxDicIndex::flush() {
  _catalogue.reset();
  _indexRecords.clear();
  _filePath.clear();
  _hasSubTypesStructure = false;
}

void NyxDicIndex::adopt(std::vector<NyxDicIndexRecord> records) {
  flush();
  const auto byName = [](const NyxDicIndexRecord& a, const NyxDicIndexRecord& b) { return a.name() < b.name(); };
  if (!std::is_sorted(records.begin(), records.end(), byName)) std::stable_sort(records.begin(), records.end(), byName);
  _indexRecords = std::move(records);
}

void NyxDicIndex::buildFromMemory(const std::function<bool(const NyxDicPackage&)>& isDescribed) {
  // An empty index loads nothing on demand, so the model stands still while it is described.
  flush();
  std::vector<NyxDicIndexRecord> records;
  for (const NyxDicPackage* package : _dictionary.getPackages()) {
    if (isDescribed && !isDescribed(*package)) continue;
    addRecordsOf<NyxDicGenericClass>(package->children().genericClasses(), records);
    addRecordsOf<NyxDicEnum>(package->children().ofKind(WEMDicENUM), records);
    addRecordsOf<NyxDicPathType>(package->children().ofKind(WEMDicPATHTYPE), records);
  }
  adopt(std::move(records));
}

HRESULT NyxDicIndex::loadFromFile(const QAVUnicodeString& path) {
  if (path.empty()) return NYX_ERROR("Input argument 'iIndexFilePath' is NULL");
  if (path == _filePath) {
    NYX_TRACE(0, "--- INFO --- Index '" << path << "' is already loaded with " << _indexRecords.size()
                                        << " records: no need to proceed again");
    return S_OK;
  }
  if (isLoaded()) NYX_TRACE(0, "--- INFO --- The index is not empty: it is emptied before '" << path << "' is loaded");
  flush();

  QAVUnicodeString text;
  switch (readTextFile(path, text)) {
    case TextFileStatus::CannotOpen: NYX_TRACE(2, _ERROR << "Could not open file '" << path << "'"); return S_FALSE;
    case TextFileStatus::CannotRead: return NYX_ERROR("Could not read from file '" << path << "'");
    case TextFileStatus::Read: break;
  }
  adopt(parseIndexText(text));
  _filePath = path;
  return S_OK;
}

HRESULT NyxDicIndex::saveAsFile(const QAVUnicodeString& path) const {
  if (path.empty()) return NYX_ERROR("Input argument 'indexFilePath' is NULL");
  if (!isLoaded()) return NYX_ERROR("Index is empty");
  NyxDicFile file(path, NyxDicFile::Create);
  if (!file.isOpen()) return NYX_ERROR("Could not open file '" << path << "'");
  for (const NyxDicIndexRecord& record : _indexRecords) {
    if (!record.name().empty()) file.writeLn(record.getIndexData());
  }
  return FAILED(file.close()) ? NYX_ERROR("Could not write into file '" << path << "'") : S_OK;
}

const NyxDicIndexCatalogue& NyxDicIndex::catalogue() const {
  if (!_catalogue) _catalogue = std::make_unique<NyxDicIndexCatalogue>(_indexRecords);
  return *_catalogue;
}

const NyxDicIndexRecord* NyxDicIndex::getIndexRecord(std::string_view name) const {
  const auto found = std::partition_point(_indexRecords.begin(), _indexRecords.end(),
                                          [name](const NyxDicIndexRecord& record) { return record.name() < name; });
  return found != _indexRecords.end() && found->name() == name ? &*found : nullptr;
}

const NyxDicIndexRecord* NyxDicIndex::getIndexRecord_CaseUnsensitive(std::string_view name) const {
  const NyxDicIndexRecord* record = catalogue().findIgnoringCase(name);
  if (!record) NYX_CALL_STACK_ONCE();
  return record;
}

QAVUnicodeString NyxDicIndex::getPackageName(const QAVUnicodeString& typeName) const {
  static const bool ignoresCase = isVariableSet("NYXDIC_Index_CaseUnsensitive");
  const NyxDicIndexRecord* record = getIndexRecord(typeName);
  if (!record && ignoresCase) record = getIndexRecord_CaseUnsensitive(typeName);
  return record ? record->getPackageName() : "";
}

NyxDicIndex::Names NyxDicIndex::getPackageNames() const { return catalogue().packageNames(); }

NyxDicIndex::Names NyxDicIndex::getNewablePackageNames() const { return catalogue().newablePackageNames(); }

NyxDicIndex::Names NyxDicIndex::getModelerNames() const { return catalogue().modelerNames(); }

QAVUnicodeString NyxDicIndex::getModelerName(std::string_view packageName) const {
  return QAVUnicodeString(catalogue().modelerOf(packageName));
}

NyxDicIndex::Names NyxDicIndex::getPackageNamesBelongingToModeler(std::string_view modelerName) const {
  return catalogue().packageNamesOf(modelerName);
}
