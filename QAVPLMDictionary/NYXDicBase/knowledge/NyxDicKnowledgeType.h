#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypeAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypeProperties.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicGenericClass;
class NyxDicTypeRules;

/// What a generic class keeps as a type of the knowledge library: a cache that rises by levels, as far as the questions
/// require. Every load takes each exposed class to the first level, which is why all the rest is made on first use.
///
/// The knowledge super type passes over the supers that are not exposed, so a type publishes their attributes and
/// properties as its own.
///
/// A published model has one for each exposed class, so its first level holds no more than it must: the rest, the
/// answers of the rules included, waits in a block of its own.
class NyxDicKnowledgeType {
 public:
  enum class Level : unsigned char {
    None,
    Type,  ///< Registered if it is exposed; super type, icon and instantiation method are known.
    Properties,
    Attributes,
  };

  struct Details {
    QAVUnicodeString instanciationMethod;
    std::optional<QAVUnicodeString> iconName;
    /// A search through the super types has found none.
    bool hasNoInheritedIcon = false;
    NyxDicTypeProperties properties;
    NyxDicTypeAttributes attributes;
    /// How many classes the attributes come from.
    std::size_t describedClassCount = 0;
    std::unique_ptr<NyxDicTypeRules> rules;
  };

  explicit NyxDicKnowledgeType(NyxDicGenericClass& type);
  ~NyxDicKnowledgeType();

  /// Raises the cache. The level rises before the work is done, so a question that the work provokes returns at once.
  /// Super types and descriptions are brought up to date when a class has since left the hierarchy.
  void ComputeKnowledgeCache(Level request);
  bool isComputed() const { return _jyrCacheComputed != Level::None; }
  /// Builds the descriptions again, if they have been built.
  void RefreshAttributesIfNecessary();
  /// Back to no level. The properties, the icon and the answers of the rules stay.
  void cleanJyrCache();
  /// Takes the type out of the type dictionary, and lets go of every other element.
  void FlushAll();

  // These raise the cache as far as they need.

  /// The knowledge super type is a class of the dictionary or, at the top of a chain, a type of the library.
  QAVIType_var superType();
  NyxDicGenericClass* superClass();
  const QAVIType_var& librarySuperType();

  NyxDicTypeProperties& properties();
  NyxDicTypeAttributes& attributes();

  // These leave the level alone. The constant forms give null for what has not been made.

  Details& details();
  const Details* findDetails() const { return _details.get(); }
  NyxDicTypeRules& rules();
  const NyxDicTypeRules* findRules() const { return _details ? _details->rules.get() : nullptr; }

 private:
  /// The class, then its supers up to the first that is exposed.
  std::vector<NyxDicGenericClass*> localWalk() const;

  bool isTypeCurrent() const;
  void computeTypeChain();
  /// True when the type was at no level, so that its core information is still to be read.
  bool computeOwnType();
  void GetJyrSuperType(bool isExposed);
  void setSuperType(const QAVIType_var& super);
  void describeAttributes();

  NyxDicGenericClass& _class;
  Level _jyrCacheComputed = Level::None;
  /// The hierarchy's `departureCount` when the super type was chosen.
  std::uint32_t _departureCount = 0;
  NyxDicLink<NyxDicGenericClass> _superClass;
  QAVIType_var _librarySuperType;
  std::unique_ptr<Details> _details;
};
