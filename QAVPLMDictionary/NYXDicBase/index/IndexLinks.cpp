// How the index links its records: supers, scopes and instantiation owners.

#include <algorithm>
#include <optional>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// A link from a type to its super or to a type in its scope: the links that the sub-type questions walk down.
struct UpwardLink {
  std::size_t target;
  bool isSuper;
  bool closesCycle = false;
};

/// The links of each record, by the record's position.
using UpwardLinks = std::vector<std::vector<UpwardLink>>;

/// The pieces of "A|B|C", up to the first empty one.
std::vector<std::string_view> piecesOf(std::string_view field) {
  std::vector<std::string_view> pieces;
  while (!field.empty() && field.front() != '|') {
    pieces.push_back(field.substr(0, field.find('|')));
    field.remove_prefix(std::min(pieces.back().size() + 1, field.size()));
  }
  return pieces;
}

/// Marks one link of every cycle. A depth-first search, with its own stack: a file may chain any number of records.
void markCycles(UpwardLinks& links) {
  enum class Visit : char { NotYet, UnderWay, Done };
  struct Step {
    std::size_t record;
    std::size_t nextLink = 0;
  };
  std::vector<Visit> visits(links.size(), Visit::NotYet);
  std::vector<Step> path;
  const auto enter = [&](std::size_t record) {
    if (visits[record] != Visit::NotYet) return;
    visits[record] = Visit::UnderWay;
    path.push_back({record});
  };

  for (std::size_t start = 0; start < links.size(); ++start) {
    for (enter(start); !path.empty();) {
      Step& step = path.back();
      if (step.nextLink == links[step.record].size()) {
        visits[step.record] = Visit::Done;
        path.pop_back();
        continue;
      }
      UpwardLink& link = links[step.record][step.nextLink++];
      link.closesCycle = visits[link.target] == Visit::UnderWay;
      enter(link.target);
    }
  }
}

/// Links the records of one index, which it finds by their positions.
class RecordLinker {
 public:
  RecordLinker(const NyxDicIndex& index, std::vector<NyxDicIndexRecord>& records) : _index(index), _records(records) {}

  void linkSupersAndScopes() {
    UpwardLinks links;
    links.reserve(_records.size());
    for (const NyxDicIndexRecord& record : _records) links.push_back(upwardLinksOf(record));
    markCycles(links);
    for (std::size_t position = 0; position < _records.size(); ++position) {
      for (const UpwardLink& link : links[position]) apply(_records[position], link);
    }
  }

  void linkInstantiators(NyxDicIndexRecord& record) {
    const std::string_view ownerNames = record.field(NyxDicIndexRecord::InstantiationOwnerTypes);
    for (const std::string_view name : piecesOf(ownerNames)) {
      if (name == "?" || name == "None") break;
      if (const auto owner = positionOf(name)) {
        record.setInstantiator(&_records[*owner]);
      } else {
        NYX_ERROR("name='" << record.name() << "', InstantiationOwnerTypes ='" << ownerNames
                           << "'. Could not find IndexRecord '" << name << "'");
      }
    }
  }

 private:
  std::optional<std::size_t> positionOf(std::string_view name) const {
    const NyxDicIndexRecord* record = name.empty() || name == "?" ? nullptr : _index.getIndexRecord(name);
    if (!record) return std::nullopt;
    return static_cast<std::size_t>(record - _records.data());
  }

  std::vector<UpwardLink> upwardLinksOf(const NyxDicIndexRecord& record) const {
    std::vector<UpwardLink> links;
    if (const auto super = positionOf(record.field(NyxDicIndexRecord::SuperName))) links.push_back({*super, true});
    if (record.getObjectType() != WEMDicEXTENSION) return links;
    for (const std::string_view name : piecesOf(record.field(NyxDicIndexRecord::ScopeNames))) {
      if (const auto scope = positionOf(name)) links.push_back({*scope, false});
    }
    return links;
  }

  void apply(NyxDicIndexRecord& record, const UpwardLink& link) {
    NyxDicIndexRecord& target = _records[link.target];
    if (link.closesCycle) {
      NYX_ERROR("The " << (link.isSuper ? "super" : "scope") << " link from '" << record.name() << "' to '"
                       << target.name() << "' closes a cycle in the index, and is left out");
    } else if (link.isSuper) {
      record.setSuper(&target);
    } else {
      record.setExt(&target);
    }
  }

  const NyxDicIndex& _index;
  std::vector<NyxDicIndexRecord>& _records;
};

}  // namespace

void NyxDicIndex::buildSubTypesStructure() {
  if (std::exchange(_hasSubTypesStructure, true)) return;
  RecordLinker linker(*this, _indexRecords);
  linker.linkSupersAndScopes();
  for (NyxDicIndexRecord& record : _indexRecords) {
    if (record.getObjectType() == WEMDicCLASS) linker.linkInstantiators(record);
  }
}
