#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicError/AllConstraintsRec.h"

/// The way in for a tool that checks declarations against the declaration-constraints file and reports the findings.
/// The library itself never does.
///
///     AllErrors& errors = *AllErrors::getInstance();
///     const HRESULT rc = errors.check(package, false);  // S_OK, S_FALSE for a violation, or E_FAIL
///     errors.writeHTMLReport("findings.html");
///
/// Findings add up over all checks, and each report shows all of them. The collector has the rules of version 1 of the
/// declaration model only, and fails for any other: check version 2 with an `AllConstraintsRec` of your own.
class AllErrors : public MetadataError {
 public:
  /// The process's collector. The first call, and the first after `reset`, reads the file.
  static AllErrors* getInstance();
  /// Discards the collector with all its findings.
  static HRESULT reset();

  /// Each form also checks what is nested. The list stops at its first entry that is null or fails.
  virtual HRESULT check(NyxDicPackage* packageToVerify, bool runtimeCheckOnly);
  virtual HRESULT check(const QAVListPtrNyxDicObj& objsToVerify, bool runtimeCheckOnly, int version);
  virtual HRESULT check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly, int version);

  virtual HRESULT writeHTMLReport(const QAVString& outputFilePath) const;
  /// Writes "NYXDicCheckMetadataResults.xml". The name is appended as it is, so end `outputDir` with a separator.
  virtual HRESULT writeXMLReport(const QAVString& outputDir) const;

  HRESULT writeHTMLReport(unsigned int file) const override;
  HRESULT writeXMLReport(unsigned int file) const override;
  HRESULT writeShellReport() const override;

 private:
  static constexpr int kVersion = 1;

  AllConstraintsRec _constraintErrorsV1{kVersion};
};
