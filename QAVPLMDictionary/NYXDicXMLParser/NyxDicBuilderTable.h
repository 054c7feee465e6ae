#pragma once

#include <initializer_list>
#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/component/HRESULT.h"

class NyxDicXMLNode;

/// The builder of each XML element of a package file. Each family of elements has its file in builders/, which adds its
/// rows here.
class NyxDicBuilderTable {
 public:
  using Builder = HRESULT (*)(NyxDicXMLNode& node);

  /// The table of every family. It never changes once it is built.
  static const NyxDicBuilderTable& get();

  /// Null for an unknown element. The comparison is exact.
  Builder find(std::string_view tag) const {
    const auto* row = _rows.find(tag);
    return row ? row->value : nullptr;
  }

  /// The tags are kept as views: give literals.
  void add(std::string_view tag, Builder builder) { _rows.insert({tag, builder}); }
  void add(std::initializer_list<const char*> tags, Builder builder) {
    for (const char* tag : tags) add(tag, builder);
  }

 private:
  NyxOrderedMap<std::string_view, Builder> _rows;
};

// The families, in alphabetical order.

void addAnnotationBuilders(NyxDicBuilderTable& table);
void addAttributeBuilders(NyxDicBuilderTable& table);
void addBehaviourBuilders(NyxDicBuilderTable& table);
void addClassBuilders(NyxDicBuilderTable& table);
void addExtensionBuilders(NyxDicBuilderTable& table);
void addMaskBuilders(NyxDicBuilderTable& table);
void addOperationBuilders(NyxDicBuilderTable& table);
void addPackageBuilder(NyxDicBuilderTable& table);
void addPathBuilders(NyxDicBuilderTable& table);
void addRelationBuilders(NyxDicBuilderTable& table);
void addSemanticRelationBuilders(NyxDicBuilderTable& table);
void addServiceBuilders(NyxDicBuilderTable& table);
void addTableBuilders(NyxDicBuilderTable& table);
void addValueBuilders(NyxDicBuilderTable& table);
