#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxEmofDictionary.h"
#include "platform/system/QAVFileSystem.h"

class NyxDicProcedure;

/// The procedure and method packages of the process. It decides which files are read and from where, and knows the
/// procedures by name.
///
/// Procedure files lie in "metadata/procedures" of the dictionary path and are read one by one, as they are needed.
/// Method files lie in "metadata/methods" and are read all together. The package-by-package cache comes before both.
class NyxBehaveDictionary : public NyxEmofDictionary {
 public:
  /// Becomes the instance of the process.
  NyxBehaveDictionary();
  ~NyxBehaveDictionary() override;

  static NyxBehaveDictionary* current() { return dynamic_cast<NyxBehaveDictionary*>(getInstance()); }
  std::unique_ptr<NyxDicEmofFactory> newFactory() const override;
  HRESULT FlushAll() override;

  /// Its file may be read again.
  void withdrawPackage(QAVRef<NyxDicEmofPackage> package) override;

  // Loading. An operation that reads several files stops at the first that fails, and binds no reference.

  /// Reads every file, and does bind the references. A second call gives an error line and `S_FALSE`.
  HRESULT loadProcAndMethFiles();
  bool isLoaded() const { return _isLoaded; }
  /// Every procedure file; with `NYXDIC_DontLoadAllProcedures`, only the queued ones.
  HRESULT loadProcedureFiles();
  /// Every method file, read before or not.
  HRESULT loadMethodFiles() { return readMethodFiles(/*onlyNewOnes=*/false); }
  /// One file, such as "Parts.proc". `S_FALSE` when it has been read already; `E_FAIL`, reading nothing, when it has
  /// failed to read before and has not changed on disk since.
  HRESULT loadProcedureFile(const QAVUnicodeString& fileName);

  /// `S_FALSE` when the file is queued already.
  HRESULT addProcedurePackageToBeLoaded(const QAVUnicodeString& fileName);
  /// Reads the whole queue, last entry first. Files that do not load stay queued, and make the result `S_FALSE`, until
  /// the next call finds that they failed to read and are unchanged: those leave the queue unread.
  HRESULT loadPrereqProcedurePackages();

  // Procedures by name. No reference is held or given.

  /// `E_FAIL` when the name is taken: the first procedure keeps it.
  HRESULT registerProcedureByName(NyxDicProcedure* procedure);
  /// Does nothing when the name stands for another procedure.
  void withdrawProcedure(const NyxDicProcedure& procedure);
  /// `S_FALSE` when there is none. `*procedure` must be null.
  HRESULT getProcedure(const QAVString& name, NyxDicProcedure** procedure) const;
  /// Appends them in order of registration. `E_FAIL` when the list is empty even then.
  HRESULT getProcedures(QAVListPtrNyxDicEmofElement& procedures) const;

 private:
  /// Where an installed procedure file was found, and how it was on disk then.
  struct FileState {
    QAVUnicodeString path;
    QAVFileInfo info;

    bool operator==(const FileState&) const = default;
  };
  static FileState installedProcedureFile(const QAVUnicodeString& fileName);
  /// Whether the file failed to read, and is still as it was then.
  bool isKnownBroken(const QAVUnicodeString& fileName) const;

  /// Its procedures give up their names, to those of the package that takes its place.
  void releasePackage(QAVRef<NyxDicEmofPackage> package) override;
  HRESULT loadMissingPackage(const QAVUnicodeString& name, bool isMethodFile) override;
  HRESULT loadQueuedProcedureFiles();
  HRESULT readMethodFiles(bool onlyNewOnes);
  HRESULT readMethodFile(const QAVUnicodeString& fileName, const QAVUnicodeString& path);
  HRESULT readListedFile(const QAVUnicodeString& path);
  bool readCachedProcedureFile(const QAVUnicodeString& fileName);
  HRESULT readInstalledProcedureFile(const QAVUnicodeString& fileName);

  bool _isLoaded = false;
  NyxOrderedMap<NyxDicIdentificator, NyxDicProcedure*> _ProceduresByName;
  NyxOrderedSet<QAVUnicodeString> _ProcedurePackageToBeLoaded;
  NyxOrderedSet<QAVUnicodeString> _ProcedurePackageAlreadyLoaded;
  /// By name, how each installed file that failed to read was on disk when it was read.
  NyxOrderedMap<QAVUnicodeString, FileState> _brokenProcedureFiles;
  NyxOrderedSet<QAVUnicodeString> _methodFilesTried;         ///< By path.
  NyxOrderedSet<QAVUnicodeString> _brokenCachedMethodFiles;  ///< By path.
};
