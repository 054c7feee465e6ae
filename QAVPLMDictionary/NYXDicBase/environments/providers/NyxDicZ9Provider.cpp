/*
 * Fills a dictionary from a stream in two steps, metadata first and environments second. The
 * stream feeds the metadata to the handlers of the dictionary's own parser; the environments are
 * parsed here and go through the splitter to the loader. If the metadata fails, the environments
 * are not requested.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicZ9Provider.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicZ9EnvironmentSplitter.h"
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDictionaryLoader.h"
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLFromStream.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicStream.h"

HRESULT NyxDicZ9Provider::load(NyxDictionary& dictionary) {
  NYX_CALL_STACK_ONCE();
  if (FAILED(loadMetadataStream(dictionary))) return NYX_ERROR("NyxDicZ9Provider::loadMetadataStream failed !");
  if (FAILED(loadEnvironmentStream(dictionary))) return NYX_ERROR("NyxDicZ9Provider::loadEnvironmentStream failed !");
  return S_OK;
}

HRESULT NyxDicZ9Provider::loadMetadataStream(NyxDictionary& dictionary) {
  NYX_CALL_STACK_ONCE();
  QAVISAXXMLReader_var parser;
  QAVISAXContentHandler_var content;
  QAVISAXErrorHandler_var errors;
  // The handlers come from the parser, and the stream needs both, so these calls must keep their
  // order.
  if (FAILED(dictionary.GetStreamParser(parser))) return NYX_ERROR("NyxDictionary::GetStreamParser failed !");
  if (FAILED(parser->GetContentHandler(content))) return NYX_ERROR("GetContentHandler failed !");
  if (FAILED(parser->GetErrorHandler(errors))) return NYX_ERROR("GetErrorHandler failed !");
  if (FAILED(_stream.LoadMetadataStream(content, errors)))
    return NYX_ERROR("WEMIDicStream::LoadMetadataStream failed !");
  // Runs after the metadata has brought in the packages, and before any environment is read.
  dictionary.loadModelers();
  return S_OK;
}

HRESULT NyxDicZ9Provider::loadEnvironmentStream(NyxDictionary& dictionary) {
  NyxDictionaryLoader loader(dictionary);
  // Keeps a reference to `loader`, which must therefore be declared first.
  NyxDicZ9EnvironmentSplitter splitter(loader);
  mqxml::NyxDicXMLFromStream xml(_stream);
  return NyxDicTracer::success(NYX_HERE, splitter.parse(xml), "splitter.parse( xml )", "");
}
